/*
 * Runs the game as a child process through the shell and gathers what it leaves behind. `play`
 * writes the script and builds the argument list, then `run` quotes the command, waits for it to
 * end and reads the captured streams and the report back into a GameRun. Files are numbered by
 * run, while the data folder is shared, so later plays of one runner find what earlier ones saved.
 */
#include "tests/support/GameRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::string shellQuoted(const std::string& text) {
    std::string out = "'";
    // Single quotes stop the shell from expanding anything. A quote inside the text closes the
    // string, adds an escaped quote and reopens it, so it's becomes 'it'\''s'.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

GameRunner::GameRunner(const std::string& testName, fs::path program)
    : m_folder(TempFolder::named("lastwall-flow-" + testName + "-")), m_program(std::move(program)) {}

// A GameRun holds its texts and report by value, so results stay usable after the folder is gone.
GameRunner::~GameRunner() {
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

GameRun GameRunner::play(const std::string& script, std::int64_t clock, const std::vector<std::string>& extra) {
    // `run` raises the counter itself, so the number is looked up one ahead here, and script,
    // report and output files of one play share it.
    const std::string number = std::to_string(m_runs + 1);
    const fs::path scriptFile = m_folder / ("script" + number + ".txt");
    const fs::path reportFile = m_folder / ("report" + number + ".json");
    std::ofstream(scriptFile) << script;
    std::vector<std::string> arguments = {"--headless",     "--content",  LASTWALL_CONTENT_DIR,
                                          "--data-dir",     (m_folder / "data").string(),
                                          "--script",       scriptFile.string(),
                                          "--report",       reportFile.string(),
                                          "--screenshot-dir", screenshots().string(),
                                          "--tz",           "UTC0",
                                          "--time",         std::to_string(clock)};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return run(arguments, reportFile);
}

GameRun GameRunner::run(const std::vector<std::string>& arguments, const fs::path& reportFile,
                        const std::vector<std::string>& launcher) {
    const std::string number = std::to_string(++m_runs);
    const fs::path outputFile = m_folder / ("stdout" + number + ".txt");
    const fs::path errorFile = m_folder / ("stderr" + number + ".txt");
    std::string command;
    for (const std::string& word : launcher) command += shellQuoted(word) + " ";
    command += shellQuoted(m_program.string());
    for (const std::string& argument : arguments) command += " " + shellQuoted(argument);
    command += " > " + shellQuoted(outputFile.string()) + " 2> " + shellQuoted(errorFile.string());

    GameRun result;
    const int status = std::system(command.c_str());
    // -1 stands for a command that did not exit normally or could not be started; a program the
    // shell cannot find gives the shell's own code, 127.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.output = readAll(outputFile);
    result.errors = readAll(errorFile);
    if (!reportFile.empty() && fs::exists(reportFile)) {
        // With exceptions switched off, malformed JSON yields a discarded value, which differs
        // from the null left when there is no report file.
        result.report = nlohmann::json::parse(readAll(reportFile), nullptr, false);
    }
    return result;
}
