// Benchmarks of the whole game under the X server of DISPLAY:
//   bench_game [--seconds=S] [--loads=N]
// S seconds of measured play per frame-rate row (default 10), N level loads for the
// load and memory figures (default 100). Each measurement runs in a child process of
// this program (the same program, started with --child), so that every one starts
// from a fresh game and the frame rates run under two LP_NUM_THREADS values.
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameSession.h"
#include "Sections.h"
#include "Statistics.h"

namespace {

struct Options {
    double seconds = 10;
    int loads = 100;
};

constexpr int startupRuns = 5;
constexpr double logicSeconds = 5;

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--seconds=", 0) == 0) {
            options.seconds = std::atof(arg.c_str() + 10);
        } else if (arg.rfind("--loads=", 0) == 0) {
            options.loads = std::atoi(arg.c_str() + 8);
        } else {
            throw std::invalid_argument("usage: bench_game [--seconds=S] [--loads=N]");
        }
    }
    if (options.loads < 10)
        options.loads = 10;
    return options;
}

// Starts this program as a child for `section` with `parameter`, with the given
// variables in its environment and the game's console lines discarded; returns what
// the child reported.
std::string runChild(const char* section, const std::string& parameter,
                     const std::vector<std::pair<const char*, const char*>>& environment = {}) {
    int report[2];
    if (pipe(report) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        for (const auto& [name, value] : environment)
            setenv(name, value, 1);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        const std::string fd = std::to_string(report[1]);
        execl("/proc/self/exe", "bench_game", "--child", section, fd.c_str(), parameter.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(report[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string("the ") + section + " measurement failed");
    return text;
}

// Other work on the machine slows every figure down; each section states the load.
std::string loadAverage() {
    std::FILE* file = std::fopen("/proc/loadavg", "r");
    char oneMinute[32] = "?";
    if (file) {
        if (std::fscanf(file, "%31s", oneMinute) != 1)
            oneMinute[0] = '\0';
        std::fclose(file);
    }
    return oneMinute;
}

std::string measuredUnderLoad() {
    return "(" + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " CPUs, load average " +
           loadAverage() + " over the last minute at the start)\n";
}

void reportStartup() {
    const std::string load = measuredUnderLoad();
    std::vector<double> toMain, toSetUp, toFrame;
    for (int run = 0; run < startupRuns; ++run) {
        const std::string spawnedAt = std::to_string(secondsNow());
        double main = 0, setUp = 0, frame = 0;
        const std::string line = runChild("startup", spawnedAt);
        if (std::sscanf(line.c_str(), "%lf %lf %lf", &main, &setUp, &frame) != 3)
            throw std::runtime_error("startup reported nothing");
        toMain.push_back(main);
        toSetUp.push_back(setUp);
        toFrame.push_back(frame);
    }
    std::printf("Start-up, seconds from process start (median and max of %d runs)\n", startupRuns);
    std::printf("%-34s %8s %8s\n", "", "median", "max");
    const auto row = [](const char* name, const std::vector<double>& s) {
        std::printf("%-34s %8.3f %8.3f\n", name, median(s), percentile(s, 1.0));
    };
    row("entry of main", toMain);
    row("end of the game's start-up", toSetUp);
    row("first start-screen frame (< 1 s)", toFrame);
    std::printf("%s", load.c_str());
}

void printSection(const std::string& text) {
    std::printf("\n%s", text.c_str());
    std::fflush(stdout);
}

int runAll(const Options& options) {
    reportStartup();
    std::string load = measuredUnderLoad();
    printSection(runChild("loads", std::to_string(options.loads)) +
                 "targets: each load < 0.3 s; growth from 10 to 100 loads < 5 %\n" + load);
    load = measuredUnderLoad();
    printSection(runChild("logic", std::to_string(logicSeconds)) + "target: < 0.2 ms\n" + load);
    const std::string seconds = std::to_string(options.seconds);
    for (const char* threads : {"8", "2"}) {
        load = measuredUnderLoad();
        printSection(runChild("frames", seconds, {{"LP_NUM_THREADS", threads}}) +
                     "target: >= 60 fps with 8 threads in every path but immediate mode\n" + load);
    }
    return 0;
}

int runChildSection(char** argv, double mainEntered) {
    const std::string section = argv[2];
    std::FILE* out = fdopen(std::atoi(argv[3]), "w");
    const char* parameter = argv[4];
    setUpGameForBench(argv[0]);
    const double setUp = secondsNow();
    if (section == "startup") {
        measureStartup(out, std::atof(parameter), mainEntered, setUp);
    } else if (section == "loads") {
        measureLoadsAndMemory(out, std::atoi(parameter));
    } else if (section == "logic") {
        measureLogic(out, std::atof(parameter));
    } else if (section == "frames") {
        measureFrameRates(out, std::atof(parameter));
    } else {
        return 2;
    }
    std::fclose(out);
    std::fflush(stdout);
    // The game's own exit: its globals go down with the program, as after quitGame.
    std::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    const double mainEntered = secondsNow();
    try {
        if (argc == 5 && std::strcmp(argv[1], "--child") == 0)
            return runChildSection(argv, mainEntered);
        return runAll(parseOptions(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_game: %s\n", error.what());
        return 1;
    }
}
