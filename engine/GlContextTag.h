// The GL context that GL objects were made in.
//
// An object is deleted only while the context that made it is current: the global
// level is destroyed at the program's exit, when the game's context may already be
// gone, and a name deleted in another context (or in none) would hit someone else's
// object or a context that no longer exists. An object left undeleted that way goes
// with its context.
#pragma once

class GlContextTag {
public:
    // The context current on this thread now; none outside any context.
    static GlContextTag current();
    // Whether this context is the current one (never for none).
    bool isCurrent() const;

private:
    const void* context = nullptr;
};
