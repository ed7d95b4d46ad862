/*
 * Runs the real server as a child process over a temporary folder that holds its data and its
 * output. That output, sent to a file, is how the port, the one-time codes and the text of
 * failures get back here. Requests go through libcurl, while stored results are read straight from
 * the SQLite file. Changing the curriculum means stopping the server, writing to a private copy
 * and starting again on the remembered port.
 */
#include "support/local_server.h"

#include "engine/base/failure.h"
#include "engine/base/format.h"
#include "engine/base/resources.h"
#include "engine/base/strings.h"
#include "server/storage/database.h"

#include <csignal>
#include <curl/curl.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace tolvan {
namespace {

namespace fs = std::filesystem;

constexpr int patienceSeconds = 30;

fs::path besideProgram(const char* name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

std::string makeFolder() {
    std::string folder = fs::temp_directory_path() / "tolvan-server-XXXXXX";
    if (!mkdtemp(folder.data()))
        fail("cannot make a temporary folder");
    return folder;
}

/// The number that follows the last `marker`; empty until its line is complete.
std::string digitsAfter(const std::string& text, std::string_view marker) {
    // The last match is the newest. Without the check for a line break, a half-written "8080"
    // could be read as 80.
    const std::size_t found = text.rfind(marker);
    if (found == text.npos || text.find('\n', found) == text.npos)
        return "";
    const std::size_t start = found + marker.size();
    return text.substr(start, text.find_first_not_of("0123456789", start) - start);
}

// libcurl's write callback: the item size is always 1, and returning less than `count` would abort
// the transfer.
std::size_t collect(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

} // namespace

LocalServer::LocalServer() : folder_(makeFolder()), curriculum_(besideProgram("curriculum")) {
    try {
        start();
    } catch (...) {
        // The destructor does not run for an object whose constructor threw.
        fs::remove_all(folder_);
        throw;
    }
}

LocalServer::~LocalServer() {
    kill();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string LocalServer::origin() const {
    return format("http://127.0.0.1:{}", port_);
}

std::string LocalServer::apiUrl() const {
    return origin() + "/api/v1/";
}

std::string LocalServer::terminal() const {
    return resources::readFile(folder_ + "/terminal").value_or("");
}

void LocalServer::start() {
    if (process_ != 0)
        return;
    spawn();
    awaitListening();
}

void LocalServer::spawn() {
    // The strings are built before the fork, since a child forked from a program with several
    // threads should not allocate.
    const std::string program = besideProgram("tolvan-server");
    const std::string port = std::to_string(port_);
    const std::string data = dataFolder();
    // Truncating keeps an earlier run's port and codes from being found again. O_CLOEXEC closes
    // this descriptor at exec, but not the copies that dup2 makes.
    const int output = open((folder_ + "/terminal").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // If the parent died before prctl took effect, no death signal would come; a changed
        // parent id reveals that.
        if (getppid() == parent)
            execl(program.c_str(), program.c_str(), "--port", port.c_str(), "--data-dir", data.c_str(),
                  "--curriculum", curriculum_.c_str(), nullptr);
        // Leaves without running the exit handlers or flushing the stream buffers inherited from
        // the parent.
        _exit(127);
    }
    close(output);
    if (child < 0)
        fail("cannot start a process");
    process_ = child;
}

void LocalServer::awaitListening() {
    for (int milliseconds = 0; milliseconds < patienceSeconds * 1000; ++milliseconds) {
        if (const auto port = parseInt(digitsAfter(terminal(), "listening on http://127.0.0.1:"))) {
            port_ = *port;
            return;
        }
        if (waitpid(process_, nullptr, WNOHANG) == process_) {
            // The child is already reaped, so its id may go to another process and must not be
            // signalled by the `kill` below.
            process_ = 0;
            break;
        }
        usleep(1000);
    }
    kill();
    fail("the server did not start: " + terminal());
}

// Without a child this returns 0, so stopping twice is no error.
int LocalServer::end(int signal) {
    int status = 0;
    if (process_ != 0) {
        ::kill(process_, signal);
        waitpid(std::exchange(process_, 0), &status, 0);
    }
    return status;
}

void LocalServer::stop() {
    // The raw wait status is 0 just for exit code 0: a server that SIGTERM itself killed would
    // give 15.
    if (end(SIGTERM) != 0)
        fail("the server did not end cleanly: " + terminal());
}

void LocalServer::kill() {
    end(SIGKILL);
}

LocalServer::Answer LocalServer::request(const std::string& method, const std::string& path,
                                         const std::string& token, const std::string& body) const {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"),
                          ("Authorization: " + token).c_str()),
        curl_slist_free_all);
    Answer answer;
    curl_easy_setopt(curl.get(), CURLOPT_URL, (path.starts_with(origin()) ? path : apiUrl() + path).c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, long{patienceSeconds});
    curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer.body);
    if (method != "GET") {
        // The size is given so that libcurl does not measure the body with strlen. It keeps the
        // pointer without copying, which works because `body` outlives the transfer.
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.data());
    }
    // A transfer that breaks off or times out leaves 0, even if part of a body has arrived.
    long status = 0;
    if (curl_easy_perform(curl.get()) == CURLE_OK)
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    answer.status = static_cast<int>(status);
    return answer;
}

std::string LocalServer::lastCode() const {
    return digitsAfter(terminal(), "your Tolvan code is ");
}

std::string LocalServer::signUp() {
    // A restart does not reset the counter, so numbers stay distinct in the kept data: the first
    // is 5550000001, the second 5550000002.
    const std::string body = format(R"({{"user":{{"mobile_number":"555{:07}"}}}})", ++signUps_);
    const std::string token = request("POST", "sign_up/phone", "", body).json()["auth_token"].string();
    if (request("GET", "verify/otp?otp=" + lastCode(), token).json()["verified"].boolean() != true)
        fail("the sign-up failed: " + terminal());
    return token;
}

std::vector<std::string> LocalServer::uploads() const {
    std::vector<std::string> bodies;
    server::Database database(dataFolder() + "/tolvan.sqlite");
    for (const auto& row : database.run("SELECT body FROM results ORDER BY id"))
        bodies.push_back(row.text(0));
    return bodies;
}

Json LocalServer::getAsVisitor(const std::string& path) {
    if (visitorToken_.empty())
        visitorToken_ = signUp();
    const Answer answer = request("GET", path, visitorToken_);
    if (answer.status != 200)
        fail(format("{} answered {} {}", path, answer.status, answer.body));
    return answer.json();
}

std::vector<int> LocalServer::levelIds(std::string_view slug) {
    std::vector<int> ids;
    const Json map = getAsVisitor("map");
    for (const Json& chapter : map["level_map"]["chapters"].items())
        for (const Json& level : chapter["activities"].items())
            if (level["game"]["slug"].string() == slug)
                ids.push_back(level["id"].integer().value());
    return ids;
}

Json LocalServer::levelDetails(int id) {
    return getAsVisitor(format("game/{}/level_details", id));
}

void LocalServer::copyCurriculum() {
    const std::string copy = folder_ + "/curriculum";
    // The exchange yields the old path as the source while the member moves to the copy; from then
    // on the paths match and nothing is copied again.
    if (curriculum_ != copy)
        fs::copy(std::exchange(curriculum_, copy), copy, fs::copy_options::recursive);
}

void LocalServer::putFile(const std::string& relative, const std::string& text) {
    stop();
    copyCurriculum();
    const fs::path file = fs::path(curriculum_) / relative;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the server starts.
    std::ofstream(file) << text;
    start();
}

void LocalServer::alterLevel(int id, const std::function<void(Json&)>& change) {
    for (const auto& entry : fs::recursive_directory_iterator(curriculum_ + "/levels")) {
        if (!entry.is_regular_file())
            continue;
        Json file = Json::parse(resources::readFile(entry.path()).value_or(""));
        if (file["id"].integer() == id) {
            change(file);
            // The relative path is computed before `putFile` may switch to the private copy, so
            // the change lands at the same place there.
            return putFile(entry.path().lexically_relative(curriculum_), file.print());
        }
    }
    fail(format("there is no level {}", id));
}

} // namespace tolvan
