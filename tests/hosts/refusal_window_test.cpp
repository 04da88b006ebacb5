// The real program, refused because another copy holds its data directory, on a display of its own: it has to
// say why in its window, and stay until a key is pressed.
#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/hosts/window_capture.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The limit for each single wait, not for the whole test.
constexpr auto Patience = std::chrono::seconds{60};
constexpr uint32_t NoticeBackground = 0x2B2F6E;
/// The longest name that a folder may have is 255 bytes.
constexpr size_t NameBytes = 200;
/// Of a window's pixels, what its lines of white type cover at the least.
constexpr double MinLightShare = 0.003;

// The link leads to the running test program, so the other programs have to be built into the same
// folder.
fs::path BuiltProgram(std::string_view name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

/// A program started with its own environment; killed, if it still runs, along with this object.
class Process {
public:
    // Input and output that are not piped are shared with the test. Errors go to `errFile`, or are
    // discarded when it is absent.
    struct Streams {
        bool pipeIn = false;
        bool pipeOut = false;
        /// The descriptor that standard output also goes to, for a program that wants it by number.
        int outAlsoAs = -1;
        std::optional<fs::path> errFile;
    };

    Process(std::vector<std::string> command, const std::vector<std::string>& environment,
            const Streams& streams) {
        int in[2] = {-1, -1};
        int out[2] = {-1, -1};
        // Close-on-exec keeps the test's pipe ends out of this child and of those started later.
        // The copies made by dup2 below do not carry the flag, so the child keeps its own.
        if (streams.pipeIn && pipe2(in, O_CLOEXEC) != 0) ADD_FAILURE() << "no pipe";
        if (streams.pipeOut && pipe2(out, O_CLOEXEC) != 0) ADD_FAILURE() << "no pipe";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (streams.pipeIn) posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        if (streams.pipeOut) posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        if (streams.pipeOut && streams.outAlsoAs >= 0)
            posix_spawn_file_actions_adddup2(&actions, out[1], streams.outAlsoAs);
        const std::string err = streams.errFile ? streams.errFile->string() : "/dev/null";
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);

        std::vector<char*> arguments;
        // The pointers lead into the strings of `command` and `variables`, which have to stay
        // unchanged until the program has been started.
        for (std::string& argument : command) arguments.push_back(argument.data());
        arguments.push_back(nullptr);
        // The given variables come before the inherited ones, so that a lookup from the front
        // finds them first when a name occurs twice.
        std::vector<std::string> variables = environment;
        for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
        std::vector<char*> envp;
        for (std::string& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);

        // A bare name such as Xvfb is looked up in PATH, while a name with a slash is used as it
        // is.
        EXPECT_EQ(posix_spawnp(&pid_, arguments[0], &actions, nullptr, arguments.data(), envp.data()), 0)
            << command[0];
        posix_spawn_file_actions_destroy(&actions);
        // The child has its own copies of these ends. If the test kept the writing end open,
        // reading would not see the end of the output when the child exits.
        for (const int unused : {in[0], out[1]}) {
            if (unused >= 0) close(unused);
        }
        in_ = in[1];
        out_ = out[0];
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        for (const int descriptor : {in_, out_}) {
            if (descriptor >= 0) close(descriptor);
        }
        // A pid of -1 would make kill address every process that the test may signal, so a program
        // that never started is left alone.
        if (pid_ <= 0 || !IsRunning()) return;
        // Asked first, so that a display server takes its socket and its lock along.
        kill(pid_, SIGTERM);
        if (AwaitEnd(std::chrono::seconds{5})) return;
        kill(pid_, SIGKILL);
        // Collects the killed child, so that no zombie is left behind.
        waitpid(pid_, nullptr, 0);
    }

    void Write(std::string_view line) const {
        const std::string whole = std::string(line) + "\n";
        EXPECT_EQ(write(in_, whole.data(), whole.size()), static_cast<ssize_t>(whole.size()));
    }

    /// Empty when the program ends or says nothing in time.
    std::string ReadLine() const {
        std::string line;
        const auto deadline = Clock::now() + Patience;
        // One deadline covers the whole line, however slowly its letters come. Reading single
        // bytes leaves whatever follows the line in the pipe for the next call.
        for (char letter = 0; letter != '\n';) {
            pollfd ready{.fd = out_, .events = POLLIN};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return "";
            if (read(out_, &letter, 1) != 1) return "";
            if (letter != '\n') line += letter;
        }
        return line;
    }

    bool IsRunning() {
        // A child's status can be collected only once, so it is kept and waitpid is not called
        // again. A result of 0 means the program still runs, and the prepared place is emptied
        // again.
        if (!status_ && waitpid(pid_, &status_.emplace(), WNOHANG) == 0) status_.reset();
        return !status_;
    }

    /// The status that `waitpid` gives, or absent when the program is still running after `patience`.
    std::optional<int> AwaitEnd(Clock::duration patience = Patience) {
        // The state is checked before the clock, so a program that has already ended gives its
        // status even when no patience is left.
        for (const auto deadline = Clock::now() + patience; IsRunning() && Clock::now() < deadline;)
            std::this_thread::sleep_for(std::chrono::milliseconds{20});
        return status_;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::optional<int> status_;
};

// A file that is missing gives an empty text.
std::string ReadText(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The whole value is compared, so the byte above the three colours has to be zero.
bool IsNoticeBackground(uint32_t pixel) {
    return pixel == NoticeBackground;
}

// Each of red, green and blue has to be above 192, so 0xC1C1C1 is light and 0xFFFFC0 is not.
bool IsLight(uint32_t pixel) {
    return std::ranges::all_of(std::array{16U, 8U, 0U},
                               [&](unsigned shift) { return (pixel >> shift & 0xFFU) > 0xC0U; });
}

class RefusalWindowTest : public ::testing::Test {
protected:
    // The display server is a member and already started here. Its first line is the display
    // number, and waiting for it also waits until the server is up. The number stays empty when
    // the server does not start.
    RefusalWindowTest() {
        display_ = xvfb_.ReadLine();
        environment_ = {"DISPLAY=:" + display_, "SDL_AUDIODRIVER=dummy"};
    }

    /// Until an X client's output: the first line of what it printed.
    std::string AskTool(std::vector<std::string> command) const {
        // With --sync, xdotool waits until its window appears, so `timeout` ends it when none
        // does.
        command.insert(command.begin(), {"timeout", std::to_string(Patience.count())});
        Process tool(std::move(command), environment_, {.pipeOut = true});
        const std::string answer = tool.ReadLine();
        // Waits for the tool to finish, so a key press it was asked for has been sent when this
        // returns.
        tool.AwaitEnd();
        return answer;
    }

    TempDir work;
    // With -displayfd the server picks a free display and writes its number to descriptor 3, which
    // leads to the same pipe as standard output. Being declared after `work`, the server is
    // stopped before that folder goes.
    Process xvfb_{{"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                  {},
                  {.pipeOut = true, .outAlsoAs = 3}};
    std::string display_;
    std::vector<std::string> environment_;
};

TEST_F(RefusalWindowTest, ARefusedStartSaysWhyInItsWindowUntilAKeyIsPressed) {
    ASSERT_FALSE(display_.empty()) << "Xvfb did not start";
    const fs::path prefs = work.Path() / "prefs.json";
    std::ofstream(prefs) << R"({"Language": "Japanese"})";
    const fs::path profile = work.Path() / "profile";
    Process first({BuiltProgram("brightmere-drive").string(), "--data-dir", profile.string(), "--prefs",
                   prefs.string()},
                  {}, {.pipeIn = true, .pipeOut = true});
    // The answer proves that the first copy is up before a second one is started on the same
    // directory.
    first.Write("state");
    ASSERT_THAT(first.ReadLine(), HasSubstr("\"ok\":true")) << "the first copy holds its data directory";
    // A plain file where a parent folder is needed makes creating "file/below" fail.
    std::ofstream(work.Path() / "file") << "in the way";
    // The path then grows to at least PATH_MAX bytes, which is 4096 on Linux. Each added name has
    // 200 bytes and is allowed by itself, so only the total length is too much.
    fs::path tooDeep = MakeDeepFolder(work.Path());
    while (tooDeep.native().size() < PATH_MAX) tooDeep /= std::string(NameBytes, 'd');

    // The second copy speaks the language of the first one's preferences; the others, the system's.
    const struct {
        const char* name;
        fs::path dataDir;
        const char* locale;
        // Looked for in the program's standard error, which is in English whatever locale the case
        // sets.
        const char* logged;
    } cases[] = {
        {"another-copy", profile, "LC_ALL=C", "another copy of the game is already using"},
        {"cannot-be-made", work.Path() / "file" / "below", "LC_ALL=de_DE.UTF-8",
         "cannot be made: Not a directory"},
        {"too-deep", tooDeep, "LC_ALL=ko_KR.UTF-8", "cannot name the files in it"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.name);
        const fs::path err = work.Path() / (std::string(refused.name) + ".err");
        std::vector<std::string> environment = environment_;
        // Put in front, so that it wins over an LC_ALL inherited from the test's own environment.
        environment.insert(environment.begin(), refused.locale);
        Process game({BuiltProgram("brightmere").string(), "--data-dir", refused.dataDir.string()},
                     environment, {.errFile = err});
        // The answer is the window's number as text. It is empty when no visible window of that
        // name turned up in time.
        const std::string window =
            AskTool({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Brightmere$"});
        ASSERT_FALSE(window.empty()) << ReadText(err);

        Screenshot shot;
        // Ends at the first picture with enough light pixels, more than 3,000 in a million. If
        // none comes, the last picture is left for the checks below to judge.
        for (const auto deadline = Clock::now() + Patience; Clock::now() < deadline;) {
            // The window may show before its first picture.
            shot = CaptureWindow(":" + display_, std::stoul(window));
            if (shot.ShareOf(IsLight) > MinLightShare) break;
            std::this_thread::sleep_for(std::chrono::milliseconds{100});
        }
        EXPECT_GT(shot.ShareOf(IsNoticeBackground), 0.8) << "the notice fills the window";
        EXPECT_GT(shot.ShareOf(IsLight), MinLightShare) << "and has something to read";
        if (HasFailure()) {
            // Saved outside `work`, so that the picture is still there after the test.
            const fs::path kept = fs::temp_directory_path() / fmt::format("brightmere-{}.png", refused.name);
            ADD_FAILURE() << "what the window showed: " << (shot.SavePng(kept) ? kept.string() : "nothing");
        }

        // No status after a second means that the program is still running.
        EXPECT_EQ(game.AwaitEnd(std::chrono::seconds{1}), std::nullopt) << "it waits for the player";
        // Only the display server runs here, with no window manager to hand out the focus, so the
        // window is given it before the key is sent.
        AskTool({"xdotool", "windowfocus", "--sync", window, "key", "space"});
        const std::optional<int> status = game.AwaitEnd();
        ASSERT_TRUE(status) << "a key closes it";
        // The program has to exit by itself with the failure code. An end by a signal does not
        // count.
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_FAILURE) << *status;
        EXPECT_THAT(ReadText(err), HasSubstr(refused.logged));
    }
}

}  // namespace
}  // namespace brightmere::testing
