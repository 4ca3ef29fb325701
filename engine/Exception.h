// The game's one error type, thrown by value for fatal start-up failures.
//
// Its state is class-wide: every Exception reads the message of the one most
// recently built from a message. Only the pointer is kept, so the text must outlive
// it (a literal, or GLEW's error text). Exception(int) changes the code only, which is
// how main's handler passes the thrown text on without holding the caught object.
#pragma once

class Exception {
public:
    explicit Exception(const char* text);
    explicit Exception(int errorCode);

    const char* getMessage() const;

    static const char* message;
    static int code;
};

// Shows the exception's message in the fatal-error box and returns when it is closed.
void showError(Exception error);
