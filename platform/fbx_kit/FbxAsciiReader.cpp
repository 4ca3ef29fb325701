/*
 * Parses the text form of FBX into a tree of records, each with a name, a list of values and child
 * records. One cursor moves forward through the text: parseRecords reads a name, hands the rest to
 * parseRecordBody, and that calls parseRecords again for a block in braces. Line ends matter,
 * because they may end a record's values, so each step chooses whether blanks may run over them.
 * The first failure stores its reason and byte position, and false then passes up through every
 * level.
 */
#include "platform/fbx_kit/FbxAsciiReader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Real files nest about eight levels; the limit keeps hostile nesting off the stack.
constexpr int kMaxDepth = 64;

bool isDelimiter(char c) {
    switch (c) {
        case ' ':
        case '\t':
        case '\r':
        case '\n':
        case ',':
        case '{':
        case '}':
        case ';':
        case '"':
        case ':':
            return true;
        default:
            return false;
    }
}

// The Windows C library prints infinities and NaNs as "1.#INF", "-1.#IND" and the like.
bool parseWindowsSpecial(std::string_view token, double& number) {
    // Only these spellings contain a '#', so ordinary numbers leave here at once. The tests below
    // compare prefixes, so padded forms such as "1.#INF00" match too.
    const std::size_t hash = token.find('#');
    if (hash == std::string_view::npos) {
        return false;
    }
    const bool negative = !token.empty() && token[0] == '-';
    const std::string_view word = token.substr(hash + 1);
    if (word.rfind("INF", 0) == 0) {
        number = negative ? -std::numeric_limits<double>::infinity()
                          : std::numeric_limits<double>::infinity();
        return true;
    }
    if (word.rfind("IND", 0) == 0 || word.rfind("NAN", 0) == 0 || word.rfind("QNAN", 0) == 0 ||
        word.rfind("SNAN", 0) == 0) {
        number = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    return false;
}

// Texts spell a double quote as "&quot;"; backslashes stand for themselves (Windows paths).
std::string unescapedText(std::string_view quoted) {
    static constexpr std::string_view kQuote{"&quot;"};
    std::string text;
    std::size_t from = 0;
    for (std::size_t at = quoted.find(kQuote); at != std::string_view::npos;
         at = quoted.find(kQuote, from)) {
        text.append(quoted.substr(from, at - from));
        text += '"';
        from = at + kQuote.size();
    }
    text.append(quoted.substr(from));
    return text;
}

// Only views the text, which must outlive the parser. The cursor is never reset, so one parser
// serves one document.
class AsciiParser {
  public:
    explicit AsciiParser(std::string_view text) : text(text) {}

    bool parseDocument(FbxRecord& root, std::string& error) {
        const bool ok = parseRecords(root, 0, false);
        // On failure the root keeps the records read so far.
        if (!ok) {
            error = failure;
        }
        return ok;
    }

  private:
    std::string_view text;
    std::size_t pos = 0;
    std::string failure;

    bool atEnd() const { return pos >= text.size(); }

    bool fail(const char* reason) {
        failure = std::string(reason) + " near byte " + std::to_string(pos);
        return false;
    }

    // Skips blanks and comments; newlines only when acrossLines.
    void skipBlank(bool acrossLines) {
        while (!atEnd()) {
            const char c = text[pos];
            if (c == ' ' || c == '\t' || c == '\r' || (acrossLines && c == '\n')) {
                ++pos;
            } else if (c == ';') {
                // Stops at the line end without taking it, so a comment after a value still lets
                // the record end there.
                while (!atEnd() && text[pos] != '\n') {
                    ++pos;
                }
            } else {
                return;
            }
        }
    }

    // Reads records until the text ends at the top level, or until the closing brace of a block,
    // which it consumes. The document is depth 0, and depth 64 is the last one accepted.
    bool parseRecords(FbxRecord& parent, int depth, bool inBraces) {
        if (depth > kMaxDepth) {
            return fail("records nested too deeply");
        }
        while (true) {
            skipBlank(true);
            if (atEnd()) {
                return inBraces ? fail("missing }") : true;
            }
            if (text[pos] == '}') {
                if (!inBraces) {
                    return fail("unexpected }");
                }
                ++pos;
                return true;
            }
            std::string name;
            if (!parseName(name)) {
                return false;
            }
            parent.children.push_back(FbxRecord{std::move(name), {}, {}});
            // The reference stays valid during the call, because deeper levels add to this child's
            // own list and not to the parent's.
            if (!parseRecordBody(parent.children.back(), depth)) {
                return false;
            }
        }
    }

    bool parseName(std::string& name) {
        const std::size_t start = pos;
        while (!atEnd() && !isDelimiter(text[pos])) {
            ++pos;
        }
        // The colon must follow the name directly; a blank between them is an error, as is an
        // empty name.
        if (pos == start || atEnd() || text[pos] != ':') {
            return fail("expected a record name and ':'");
        }
        name.assign(text.substr(start, pos - start));
        ++pos;
        return true;
    }

    // The values after "Name:" up to the end of the line, then an optional block of
    // children. The list goes on over a line end after a trailing comma, or when the next
    // line starts with a comma; a "Name:" with nothing after it takes its values from the
    // next line unless that line starts a record of its own; the "{" may stand on the
    // next line.
    bool parseRecordBody(FbxRecord& record, int depth) {
        // Set after a comma and cleared by the next value: "A: 1,", a line end and "2" give the
        // values 1 and 2.
        bool afterComma = false;
        while (true) {
            skipBlank(afterComma);
            // The brace is left in place, since it closes the enclosing block and parseRecords has
            // to see it.
            if (atEnd() || text[pos] == '}') {
                return true;
            }
            const char c = text[pos];
            if (c == '\n') {
                if (!continuesOnNextLine(record.values.empty())) {
                    return true;
                }
                skipBlank(true);
                continue;
            }
            if (c == '{') {
                ++pos;
                // A block ends its record, so anything after its closing brace belongs to the next
                // one.
                return parseRecords(record, depth + 1, true);
            }
            // Commas only separate: two in a row add no empty value.
            if (c == ',') {
                ++pos;
                afterComma = true;
                continue;
            }
            FbxValue value;
            if (!parseValue(value)) {
                return false;
            }
            record.values.push_back(std::move(value));
            afterComma = false;
        }
    }

    // At a line end inside a record: whether the next line still belongs to it.
    bool continuesOnNextLine(bool noValuesYet) {
        const std::size_t lineEnd = pos;
        skipBlank(true);
        const std::size_t next = pos;
        // This only looks ahead; the caller does the actual skipping.
        pos = lineEnd;
        if (next >= text.size()) {
            return false;
        }
        const char c = text[next];
        if (c == ',' || c == '{') {
            return true;
        }
        // Once a record has values, only a comma or an opening brace can carry it on.
        if (!noValuesYet || c == '}') {
            return false;
        }
        if (c == '"') {
            return true;
        }
        // A word directly followed by ':' is the next record's name; any other word is a value of
        // this one.
        std::size_t end = next;
        while (end < text.size() && !isDelimiter(text[end])) {
            ++end;
        }
        return end > next && (end == text.size() || text[end] != ':');
    }

    // Expects the cursor on a character, not at the end of the text, as parseRecordBody makes
    // sure.
    bool parseValue(FbxValue& value) {
        if (text[pos] == '"') {
            // The next plain quote always ends the text, because quotes inside it are spelled out
            // as an entity.
            const std::size_t close = text.find('"', pos + 1);
            if (close == std::string_view::npos) {
                return fail("unterminated text");
            }
            value = unescapedText(text.substr(pos + 1, close - pos - 1));
            pos = close + 1;
            return true;
        }
        const std::size_t start = pos;
        while (!atEnd() && !isDelimiter(text[pos])) {
            ++pos;
        }
        // The caller has dealt with the other delimiters, so this is a stray ':', as in "A: 1:2".
        if (pos == start) {
            return fail("unexpected character");
        }
        const std::string_view token = text.substr(start, pos - start);
        double number = 0.0;
        if (parseFbxAsciiNumber(token, number)) {
            value = number;
        } else {
            // Unquoted words that are not numbers are kept as text.
            value = std::string(token);
        }
        return true;
    }
};

}  // namespace

bool parseFbxAsciiNumber(std::string_view token, double& number) {
    if (parseWindowsSpecial(token, number)) {
        return true;
    }
    // from_chars does not accept a leading plus sign.
    if (!token.empty() && token[0] == '+') {
        token.remove_prefix(1);
    }
    const char* end = token.data() + token.size();
    const auto [stop, status] = std::from_chars(token.data(), end, number);
    // The whole token has to be used up: "12abc" is not a number and becomes text.
    if (stop != end || token.empty()) {
        return false;
    }
    // from_chars leaves the number untouched in this case, so it is set here: "1e400" gives
    // infinity and "-1e-400" gives negative zero.
    if (status == std::errc::result_out_of_range) {
        // Too large a magnitude overflows to infinity, too small underflows to zero.
        const std::size_t exponent = token.find_first_of("eE");
        const bool tiny = exponent != std::string_view::npos && exponent + 1 < token.size() &&
                          token[exponent + 1] == '-';
        const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        number = token[0] == '-' ? -magnitude : magnitude;
        return true;
    }
    return status == std::errc();
}

// The error text is written only when the result is false.
bool readFbxAscii(std::string_view text, FbxRecord& root, std::string& error) {
    return AsciiParser(text).parseDocument(root, error);
}
