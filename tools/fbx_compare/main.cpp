// fbx_compare FILE.fbx FILE.obj
//
// Reads the FBX file through the kit and compares every mesh, at every depth of the
// hierarchy and in world space, with the OBJ's group of its name (SceneMeshes.h,
// ObjReader.h, MeshComparison.h). Prints one line: meshes, vertices, the largest
// distance divided by the OBJ's size, and "ok" when that is within 1e-4 (exit 0) or
// why not (exit 1). A file that cannot be used prints its reason (RegularFile.h).
// The OBJ is read as the game reads its own files: only a regular file of at most
// 256 MiB (a folder, a FIFO or a device is refused at once, a larger file before
// anything is allocated for it). Files too large for memory are refused with a line
// too, never an abort. A comparison that takes longer than two seconds shows how far it
// is on standard error (ProgressLine.h). Texts from the files are printed with bytes
// that cannot be printed escaped (FbxAsciiEscapes.h). A line that cannot be written (a
// full disk, a closed output, a pipe whose reader has gone) is a failure: the reason on
// standard error and exit 1.
// Not run on the reference files by the test suite: they are not part of the project.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string_view>

#include "platform/fbx_kit/FbxKit.h"
#include "platform/files/RegularFile.h"
#include "tools/fbx_compare/FbxAsciiEscapes.h"
#include "tools/fbx_compare/MeshComparison.h"
#include "tools/fbx_compare/ObjReader.h"
#include "tools/fbx_compare/ProgressLine.h"
#include "tools/fbx_compare/SceneMeshes.h"

namespace {

// As the kit's bound on an FBX file: far above any real export of a game's model.
constexpr std::uint64_t kMaxObjBytes = std::uint64_t{256} << 20;

// Written by its size, so that nothing in it can end the line early.
void printLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

int compare(const char* fbxPath, const char* objPath) {
    KFbxSdkManager manager;
    KFbxImporter* importer = KFbxImporter::Create(&manager, "");
    KFbxScene* scene = KFbxScene::Create(&manager, "");
    if (!importer->Initialize(fbxPath) || !importer->Import(scene)) {
        printLine("refused: " + printableText(importer->GetLastErrorString()));
        return 1;
    }
    const FileContents obj = readRegularFile(objPath, kMaxObjBytes);
    if (obj.status != FileStatus::ok) {
        printLine("read, but the OBJ is refused: " +
                  printableText(unreadableReason(obj, objPath, kMaxObjBytes)));
        return 1;
    }
    ObjGroups groups;
    std::string error;
    if (!readObjGroups(obj.bytes, groups, error)) {
        printLine("read, but the OBJ is not understood: " + error);
        return 1;
    }
    const MeshComparison comparison =
        compareMeshes(sceneMeshes(*scene), groups, ProgressLine(stderr));
    printLine(describeComparison(comparison));
    return comparison.failure.empty() ? 0 : 1;
}

int compareCatching(const char* fbxPath, const char* objPath) {
    try {
        return compare(fbxPath, objPath);
    } catch (const std::bad_alloc&) {
        printLine("not compared: the files are too large for memory");
    } catch (const std::exception& failure) {
        printLine("not compared: " + printableText(failure.what()));
    }
    return 1;
}

// The exit code, unless the line could not be written: then that is the failure.
int written(int exitCode) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) {
        return exitCode;
    }
    std::fprintf(stderr, "fbx_compare: the verdict could not be written: %s\n",
                 std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fbx_compare FILE.fbx FILE.obj\n");
        return 2;
    }
    // A pipe whose reader has gone fails the write, which is then reported like any
    // other, instead of ending the tool silently by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    return written(compareCatching(argv[1], argv[2]));
}
