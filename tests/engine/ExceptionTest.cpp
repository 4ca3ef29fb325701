// The class-wide message of the game's error type.
#include <gtest/gtest.h>

#include "engine/Exception.h"

namespace {

TEST(Exception, MessageIsClassWideAndTheLaterOneWins) {
    Exception first("first");
    EXPECT_STREQ(first.getMessage(), "first");
    EXPECT_EQ(Exception::code, -1);

    Exception second("second");
    EXPECT_STREQ(first.getMessage(), "second") << "every object reads the latest message";
    EXPECT_STREQ(second.getMessage(), "second");
}

TEST(Exception, BuildingFromACodeKeepsTheText) {
    // This temporary is gone at the end of the statement, yet its text has to remain readable.
    Exception("kept");
    Exception fromCode(0);
    EXPECT_STREQ(fromCode.getMessage(), "kept");
    EXPECT_EQ(Exception::code, 0);
}

TEST(Exception, TheHandlerSeesTheThrownTextThroughANewObject) {
    const char* shown = nullptr;
    try {
        throw Exception("Can't create scene!");
    } catch (Exception) {
        // Building from a code leaves the thrown text in place. The pointer is used after this
        // temporary is gone, so it must refer to storage that outlives the object.
        shown = Exception(0).getMessage();
    }
    EXPECT_STREQ(shown, "Can't create scene!");
}

}  // namespace
