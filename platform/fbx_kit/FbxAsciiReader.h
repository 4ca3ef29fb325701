// Reads the ASCII encoding of FBX 6.x and 5.x into a record tree.
//
// A record is "Name: value, value, ... { children }"; a value list may wrap over lines
// after a comma or go on in lines that start with a comma (as exporters write long
// arrays); a "Name:" alone on its line takes its values from the next line when that
// line is no record of its own; the "{" may stand on the next line; ";" starts a
// comment that runs to the end of the line; texts are quoted, "&quot;" standing for a
// double quote; numbers include the Windows spellings 1.#INF, -1.#INF, 1.#IND
// and 1.#NAN (with or without trailing digits). Anything else that is no number is kept
// as a bare-word text (as in "Shading: Y"). Nesting deeper than a fixed limit, an
// unterminated text and unbalanced braces are failures.
#pragma once

#include <string>
#include <string_view>

#include "platform/fbx_kit/FbxDocument.h"

// Fills root's children with the top-level records; false with a reason on failure.
bool readFbxAscii(std::string_view text, FbxRecord& root, std::string& error);

// Parses one number token of the ASCII encoding; false when the token is no number.
bool parseFbxAsciiNumber(std::string_view token, double& number);
