/*
 * Reads a whole folder on the first call and hands the entries out one at a time. The handle is a
 * heap-allocated Listing whose position each successful call advances, so files created or deleted
 * between calls do not change the results. FindClose frees the listing: every successful first
 * call needs exactly one close, and the handle must not be used after it.
 */
#include "platform/windows/FileFind.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

struct Entry {
    std::string name;
    bool directory;
};

struct Listing {
    std::vector<Entry> entries;
    std::size_t next = 0;
};

void fill(const Entry& entry, WIN32_FIND_DATAA* data) {
    data->dwFileAttributes = entry.directory ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    const std::size_t length = std::min<std::size_t>(entry.name.size(), MAX_PATH - 1);
    std::memcpy(data->cFileName, entry.name.data(), length);
    data->cFileName[length] = '\0';
}

}  // namespace

HANDLE FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* data) {
    if (pattern == nullptr || data == nullptr) return INVALID_HANDLE_VALUE;
    std::string folder(pattern);
    const auto slash = folder.find_last_of('/');
    folder = slash == std::string::npos ? "." : folder.substr(0, slash + 1);

    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) return INVALID_HANDLE_VALUE;

    auto* listing = new Listing;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) break;
        listing->entries.push_back({it->path().filename().string(), it->is_directory(error)});
    }
    std::sort(listing->entries.begin(), listing->entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    // Inserted after the sort, because a name such as "!a" sorts before "."; directory_iterator
    // skips both dot entries itself, so neither appears twice.
    listing->entries.insert(listing->entries.begin(), {{".", true}, {"..", true}});

    fill(listing->entries[listing->next++], data);
    return listing;
}

BOOL FindNextFileA(HANDLE handle, WIN32_FIND_DATAA* data) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || data == nullptr) return FALSE;
    auto* listing = static_cast<Listing*>(handle);
    if (listing->next >= listing->entries.size()) return FALSE;
    fill(listing->entries[listing->next++], data);
    return TRUE;
}

BOOL FindClose(HANDLE handle) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return FALSE;
    delete static_cast<Listing*>(handle);
    return TRUE;
}
