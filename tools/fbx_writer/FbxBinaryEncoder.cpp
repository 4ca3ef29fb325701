// The binary encoding: a 27-byte header, records with 32-bit end offsets, typed
// values, arrays optionally deflated with zlib, then the closing null record and the
// footer (padding to 16 bytes, the version, zeros).
#include <zlib.h>

#include <cstring>
#include <stdexcept>

#include "tools/fbx_writer/FbxOutRecord.h"

namespace {

// 21 bytes with that zero; the bytes 1a and 00 and the four of the version make the 27 of the
// header.
constexpr char kMagic[] = "Kaydara FBX Binary  ";  // the terminating zero is part of it
// The size of a record's fixed fields with an empty name: three 32-bit numbers and the byte of the
// name's length.
constexpr std::size_t kNullRecordSize = 13;

// Lowest byte first whatever the machine's own order: 6100 (0x17d4) in four bytes is d4 17 00 00.
// The size may be at most 8, the width of the value.
void appendLittle(std::uint64_t value, std::size_t size, std::string& out) {
    for (std::size_t i = 0; i < size; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

void patchLittle(std::uint32_t value, std::size_t at, std::string& out) {
    for (std::size_t i = 0; i < 4; ++i) {
        out[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

std::uint64_t bitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The size goes in as the room available, zlib's bound for the worst case, and comes back as the
// bytes used, to which the text is cut.
std::string deflated(const std::string& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not compress an array");
    }
    packed.resize(size);
    return packed;
}

class ValueEncoder {
  public:
    ValueEncoder(bool compressArrays, std::string& out)
        : compressArrays(compressArrays), out(out) {}

    void operator()(std::int32_t value) const {
        out += 'I';
        appendLittle(static_cast<std::uint32_t>(value), 4, out);
    }
    void operator()(double value) const {
        out += 'D';
        appendLittle(bitsOf(value), 8, out);
    }
    void operator()(const std::string& text) const {
        out += 'S';
        appendLittle(text.size(), 4, out);
        out += text;
    }
    void operator()(const std::vector<std::int32_t>& numbers) const {
        std::string raw;
        for (std::int32_t n : numbers) {
            appendLittle(static_cast<std::uint32_t>(n), 4, raw);
        }
        appendArray('i', numbers.size(), raw);
    }
    void operator()(const std::vector<double>& numbers) const {
        std::string raw;
        for (double n : numbers) {
            appendLittle(bitsOf(n), 8, raw);
        }
        appendArray('d', numbers.size(), raw);
    }

  private:
    // The count is in numbers, the stored length in bytes after any deflating: three doubles kept
    // raw give count 3, encoding 0, length 24.
    void appendArray(char type, std::size_t count, const std::string& raw) const {
        const std::string stored = compressArrays ? deflated(raw) : raw;
        out += type;
        appendLittle(count, 4, out);
        appendLittle(compressArrays ? 1 : 0, 4, out);
        appendLittle(stored.size(), 4, out);
        out += stored;
    }

    bool compressArrays;
    std::string& out;
};

// The end offset counts from the start of out, so out must hold the file from its first byte. A
// record "Count" with one integer that starts at 27 has 12 bytes of numbers, 1 of name length, 5
// of name and 5 of value: its end offset is 50 and its value-list length 5.
void appendRecord(const FbxOutRecord& record, bool compressArrays, std::string& out) {
    const std::size_t start = out.size();
    appendLittle(0, 4, out);  // end offset, patched below
    appendLittle(record.values.size(), 4, out);
    appendLittle(0, 4, out);  // value-list length, patched below
    // One byte holds the length, so a name may have at most 255 bytes.
    out += static_cast<char>(record.name.size());
    out += record.name;
    const std::size_t valuesStart = out.size();
    for (const FbxOutValue& value : record.values) {
        std::visit(ValueEncoder(compressArrays, out), value);
    }
    patchLittle(static_cast<std::uint32_t>(out.size() - valuesStart), start + 8, out);
    // The null record ends a list of children; a record without children has none.
    if (!record.children.empty()) {
        for (const FbxOutRecord& child : record.children) {
            appendRecord(child, compressArrays, out);
        }
        out.append(kNullRecordSize, '\0');
    }
    patchLittle(static_cast<std::uint32_t>(out.size()), start, out);
}

// The padding depends on the file's size so far, so this comes last. At 100 bytes, 12 are added to
// reach 112; the outer remainder makes it none, not 16, when the size is already a multiple.
void appendFooter(int version, std::string& out) {
    out.append(16, '\0');
    out.append((16 - out.size() % 16) % 16, '\0');
    out.append(4, '\0');
    appendLittle(static_cast<std::uint32_t>(version), 4, out);
    out.append(120, '\0');
    out.append(16, '\0');
}

}  // namespace

std::string encodeFbxBinary(const FbxOutRecord& root, int version, bool compressArrays) {
    // The size is given because a string made from the bare pointer would stop before the zero.
    std::string out(kMagic, sizeof kMagic);
    out += '\x1a';
    out += '\0';
    appendLittle(static_cast<std::uint32_t>(version), 4, out);
    for (const FbxOutRecord& record : root.children) {
        appendRecord(record, compressArrays, out);
    }
    out.append(kNullRecordSize, '\0');
    appendFooter(version, out);
    return out;
}
