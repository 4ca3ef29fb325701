/*
 * The constructors write class-wide statics, and showError() passes the stored message pointer to
 * a message box that blocks until closed.
 */
#include "engine/Exception.h"

#include "platform/windows/MessageBox.h"

const char* Exception::message = nullptr;
int Exception::code = 0;

Exception::Exception(const char* text) {
    message = text;
    code = -1;
}

Exception::Exception(int errorCode) { code = errorCode; }

const char* Exception::getMessage() const { return message; }

void showError(Exception error) {
    MessageBoxA(nullptr, error.getMessage(), "Fehler aufgetreten", MB_ICONERROR);
}
