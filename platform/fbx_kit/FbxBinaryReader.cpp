/*
 * Decodes the bytes of a binary FBX file into a tree of FbxRecord in one forward pass.
 * readFbxBinary makes a BinaryParser for a single call; parseDocument checks the header and fixes
 * the byte order, then parseRecordList and parseRecord call each other down the nesting, while
 * parseValue picks the scalar, text or array method by type code. They share one read position,
 * pos, and are given the end of the enclosing region, so a read beyond that end fails. A failure
 * stores its reason and stops the whole parse as false travels up.
 */
#include "platform/fbx_kit/FbxBinaryReader.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

namespace {

// The explicit length keeps the closing zero byte in the view; built from the literal alone, the
// view would end before it.
constexpr std::string_view kMagic{"Kaydara FBX Binary  \0", 21};
constexpr std::size_t kEndiannessByte = 22;  // after the magic and 0x1A: 1 for big-endian
constexpr std::size_t kVersionOffset = 23;
constexpr std::size_t kHeaderSize = 27;
// Three 32-bit numbers and one byte of name length: 3 x 4 + 1 = 13.
constexpr std::size_t kRecordHeaderSize = 13;
constexpr std::uint32_t kFirstVersionWith64BitOffsets = 7500;
// Same nesting limit as the ASCII reader: real files nest about eight levels.
constexpr int kMaxDepth = 64;
// Deflate cannot shrink data by more than about 1032:1; a larger claim is corrupt.
constexpr std::uint64_t kMaxInflateRatio = 1032;
// The elements all arrays of a file may declare together: 32 Mi, 256 MiB once read as
// doubles; far above any real model (the game's largest holds some ten thousand), and far
// below what a small deflated file could otherwise make the reader allocate.
constexpr std::uint64_t kMaxArrayElements = std::uint64_t{32} << 20;
// How exporters store an object's name: name, 0x00, 0x01, class.
constexpr std::string_view kNameClassSeparator{"\0\1", 2};

// An unsigned number of size bytes in the file's byte order.
std::uint64_t fileNumber(const char* bytes, std::size_t size, bool bigEndian) {
    // Goes from the most significant byte down, moving the earlier ones up by eight bits each
    // time. The little-endian pair 2C 01 is read from index 1 first: 0x01, then 0x012C = 300. A
    // size above 8 would push the leading bytes out of the result.
    std::uint64_t value = 0;
    for (std::size_t k = 0; k < size; ++k) {
        const std::size_t i = bigEndian ? k : size - 1 - k;
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

// "name\0\1Class" becomes the ASCII spelling "Class::name"; other texts stay.
std::string objectName(std::string text) {
    // "Cube\0\1Model" is cut at the first separator into "Cube" and "Model" and comes back as
    // "Model::Cube".
    const std::size_t separator = text.find(kNameClassSeparator);
    if (separator == std::string::npos) {
        return text;
    }
    return text.substr(separator + kNameClassSeparator.size()) + "::" + text.substr(0, separator);
}

template <class T>
T bitsAs(std::uint64_t bits) {
    // memcpy carries the bit pattern over unchanged; a plain cast would convert the number
    // instead, and a pointer cast would break the aliasing rules.
    T value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// One element of a scalar or array value, by its type code, as a double.
double decodeElement(char type, const char* bytes, bool bigEndian) {
    switch (type) {
        case 'Y':
            // The cast to the signed type of the same width brings negative values back: the bytes
            // FF FF are 65535 as read and -1 after it. The 32-bit and 64-bit integers below need
            // the same step.
            return static_cast<std::int16_t>(fileNumber(bytes, 2, bigEndian));
        case 'C':
        case 'b':
            return static_cast<unsigned char>(bytes[0]) != 0 ? 1.0 : 0.0;
        case 'I':
        case 'i':
            return static_cast<std::int32_t>(fileNumber(bytes, 4, bigEndian));
        case 'F':
        case 'f':
            return bitsAs<float>(static_cast<std::uint32_t>(fileNumber(bytes, 4, bigEndian)));
        case 'L':
        case 'l':
            // A double holds whole numbers exactly only up to 2^53, so larger 64-bit values are
            // rounded here.
            return static_cast<double>(static_cast<std::int64_t>(fileNumber(bytes, 8, bigEndian)));
        default:  // 'D', 'd'
            return bitsAs<double>(fileNumber(bytes, 8, bigEndian));
    }
}

// Gives both the size of a scalar read and the step through an array, so it must agree with the
// widths in decodeElement, which reads that many bytes without a check of its own. 0 means the
// code is no number type.
std::size_t elementSize(char type) {
    switch (type) {
        case 'C':
        case 'b':
            return 1;
        case 'Y':
            return 2;
        case 'I':
        case 'i':
        case 'F':
        case 'f':
            return 4;
        case 'D':
        case 'd':
        case 'L':
        case 'l':
            return 8;
        default:
            return 0;
    }
}

// Holds a view of the bytes, not a copy, so they must outlive the parser. One object serves one
// file: parseDocument resets pos but does not refill arrayElementsLeft.
class BinaryParser {
  public:
    explicit BinaryParser(std::string_view bytes) : bytes(bytes) {}

    bool parseDocument(FbxDocument& document, std::string& error) {
        // The size test is needed besides the magic, since the byte order and version are read
        // from bytes 22 to 26 without further checks.
        if (!isFbxBinary(bytes) || bytes.size() < kHeaderSize) {
            error = "no binary FBX header";
            return false;
        }
        bigEndian = bytes[kEndiannessByte] == 1;
        const auto version = static_cast<std::uint32_t>(number(bytes.data() + kVersionOffset, 4));
        // From this version on the record headers have wider fields, so the 13-byte layout read
        // below would misplace every record; 7400 passes, 7500 is refused.
        if (version >= kFirstVersionWith64BitOffsets) {
            error = "binary FBX version " + std::to_string(version) +
                    " (64-bit record offsets) is not supported; versions up to 7400 are";
            return false;
        }
        document.binaryVersion = static_cast<int>(version);
        pos = kHeaderSize;
        // The whole file counts as the top-level list, at depth 0. Bytes after its closing null
        // record are not read.
        const bool ok = parseRecordList(document.root, bytes.size(), 0);
        if (!ok) {
            error = failure;
        }
        return ok;
    }

  private:
    std::string_view bytes;
    bool bigEndian = false;
    std::size_t pos = 0;
    std::uint64_t arrayElementsLeft = kMaxArrayElements;
    std::string failure;

    std::uint64_t number(const char* data, std::size_t size) const {
        return fileNumber(data, size, bigEndian);
    }

    // Returns false so that a caller can report and leave in one statement. The offset is the
    // current pos; as a failed take does not move it, a truncated item is reported where its
    // missing part should start.
    bool fail(const char* reason) {
        failure = std::string(reason) + " at byte " + std::to_string(pos);
        return false;
    }

    // Takes size bytes before end; false (and nothing taken) when they are not there.
    bool take(std::size_t size, std::size_t end, const char*& data) {
        // Comparing the remaining length, not pos + size, rules out an overflow for a huge size.
        // It relies on pos never being beyond end, as the difference is unsigned and would wrap.
        if (end - pos < size) {
            return false;
        }
        data = bytes.data() + pos;
        pos += size;
        return true;
    }

    bool takeNumber(std::size_t size, std::size_t end, std::uint64_t& value) {
        const char* data = nullptr;
        if (!take(size, end, data)) {
            return false;
        }
        value = number(data, size);
        return true;
    }

    // Records until a null record or listEnd; the list of the top level may simply end.
    bool parseRecordList(FbxRecord& parent, std::size_t listEnd, int depth) {
        // Bounds the recursion, so a crafted or damaged file cannot exhaust the stack. Depth 64 is
        // still accepted, 65 fails.
        if (depth > kMaxDepth) {
            return fail("records nested too deeply");
        }
        while (pos < listEnd) {
            const char* header = nullptr;
            if (!take(kRecordHeaderSize, listEnd, header)) {
                return fail("truncated record header");
            }
            const std::uint64_t endOffset = number(header, 4);
            if (endOffset == 0) {
                return true;  // the null record that closes the list
            }
            const std::uint64_t valueCount = number(header + 4, 4);
            const std::uint64_t valueBytes = number(header + 8, 4);
            const auto nameLength = static_cast<unsigned char>(header[12]);
            // pos is already past the header here. For a record starting at byte 27, pos is 40;
            // with a 7-byte name and 10 bytes of values its end must be 57 or more. This check is
            // what lets parseRecord take the name unchecked, and it keeps every record from
            // reaching back or out of its parent.
            if (endOffset > listEnd || endOffset < pos + nameLength + valueBytes) {
                return fail("record end outside its list");
            }
            // The record is added before it is parsed, so a failure leaves it half filled in the
            // tree. The reference stays valid during the call because deeper levels add only to
            // this record's own children.
            parent.children.emplace_back();
            if (!parseRecord(parent.children.back(), static_cast<std::size_t>(endOffset),
                             nameLength, valueCount, valueBytes, depth)) {
                return false;
            }
        }
        return true;
    }

    bool parseRecord(FbxRecord& record, std::size_t end, std::size_t nameLength,
                     std::uint64_t valueCount, std::uint64_t valueBytes, int depth) {
        const char* name = nullptr;
        take(nameLength, end, name);  // checked against end by the caller
        record.name.assign(name, nameLength);
        const std::size_t valuesEnd = pos + static_cast<std::size_t>(valueBytes);
        // A false, huge valueCount cannot keep this loop running: each value takes at least its
        // type byte, and parseValue fails once valuesEnd is reached.
        for (std::uint64_t i = 0; i < valueCount; ++i) {
            if (!parseValue(record, valuesEnd)) {
                return false;
            }
        }
        if (pos != valuesEnd) {
            return fail("value list length does not match its values");
        }
        // Bytes left between the values and the record's end are its nested list; a record without
        // children ends exactly at its values.
        if (pos < end && !parseRecordList(record, end, depth + 1)) {
            return false;
        }
        // The declared end decides where the next record starts, even when the nested list closed
        // before it.
        pos = end;
        return true;
    }

    bool parseValue(FbxRecord& record, std::size_t end) {
        const char* typeByte = nullptr;
        if (!take(1, end, typeByte)) {
            return fail("truncated value");
        }
        const char type = *typeByte;
        switch (type) {
            case 'Y':
            case 'C':
            case 'I':
            case 'F':
            case 'D':
            case 'L':
                return parseScalar(record, type, end);
            case 'f':
            case 'd':
            case 'l':
            case 'i':
            case 'b':
                return parseArray(record, type, end);
            case 'S':
            case 'R':
                return parseText(record, end);
            default:
                return fail("unknown value type");
        }
    }

    bool parseScalar(FbxRecord& record, char type, std::size_t end) {
        const char* data = nullptr;
        if (!take(elementSize(type), end, data)) {
            return fail("truncated number");
        }
        record.values.emplace_back(decodeElement(type, data, bigEndian));
        return true;
    }

    bool parseText(FbxRecord& record, std::size_t end) {
        std::uint64_t length = 0;
        const char* data = nullptr;
        // Raw bytes (R) come this way too. A length of zero gives an empty text, not a failure.
        if (!takeNumber(4, end, length) || !take(static_cast<std::size_t>(length), end, data)) {
            return fail("truncated text");
        }
        record.values.emplace_back(objectName(std::string(data, static_cast<std::size_t>(length))));
        return true;
    }

    bool parseArray(FbxRecord& record, char type, std::size_t end) {
        std::uint64_t count = 0;
        std::uint64_t encoding = 0;
        std::uint64_t storedBytes = 0;
        const char* stored = nullptr;
        if (!takeNumber(4, end, count) || !takeNumber(4, end, encoding) ||
            !takeNumber(4, end, storedBytes) ||
            !take(static_cast<std::size_t>(storedBytes), end, stored)) {
            return fail("truncated array");
        }
        // The count is charged before anything is inflated or allocated, and the budget is shared
        // by all arrays of the file, so many middling arrays are stopped as surely as one giant.
        if (count > arrayElementsLeft) {
            return fail("arrays declare more elements than a model can hold");
        }
        arrayElementsLeft -= count;
        // Cannot overflow: count is at most 2^25 here and an element at most 8 bytes, which makes
        // 2^28.
        const std::uint64_t rawBytes = count * elementSize(type);
        std::string inflated;
        // Points into the file for a plain array and into inflated for a compressed one, so
        // inflated has to live until the elements are decoded.
        const char* raw = stored;
        if (encoding == 1) {
            if (!inflate(stored, storedBytes, rawBytes, inflated)) {
                return fail("corrupt compressed array");
            }
            raw = inflated.data();
        } else if (encoding != 0 || storedBytes != rawBytes) {
            return fail("array size does not match its count");
        }
        std::vector<double> numbers(static_cast<std::size_t>(count));
        const std::size_t step = elementSize(type);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            numbers[i] = decodeElement(type, raw + i * step, bigEndian);
        }
        record.values.emplace_back(std::move(numbers));
        return true;
    }

    static bool inflate(const char* stored, std::uint64_t storedBytes, std::uint64_t rawBytes,
                        std::string& inflated) {
        // Tested before the resize, so a tiny stream cannot demand a large buffer. 10 stored bytes
        // may claim up to 10 x 1032 + 64 = 10384; the 64 gives very short streams some room.
        if (rawBytes > storedBytes * kMaxInflateRatio + 64) {
            return false;
        }
        inflated.resize(static_cast<std::size_t>(rawBytes));
        // uncompress takes the buffer's capacity here and writes back the length it produced. A
        // stream that is too long fails by status, but one that is too short still returns Z_OK,
        // hence the comparison of lengths.
        uLongf inflatedBytes = static_cast<uLongf>(rawBytes);
        const int status =
            uncompress(reinterpret_cast<Bytef*>(inflated.data()), &inflatedBytes,
                       reinterpret_cast<const Bytef*>(stored), static_cast<uLong>(storedBytes));
        return status == Z_OK && inflatedBytes == rawBytes;
    }
};

}  // namespace

bool isFbxBinary(std::string_view bytes) {
    // substr shortens the view when fewer bytes are there, so a short or empty input compares
    // unequal and needs no length check.
    return bytes.substr(0, kMagic.size()) == kMagic;
}

// On failure the document may already hold the version and the records read so far; callers should
// use it only after true.
bool readFbxBinary(std::string_view bytes, FbxDocument& document, std::string& error) {
    return BinaryParser(bytes).parseDocument(document, error);
}
