#pragma once
// The real server program in a child process, on a free loopback port of this machine, for the
// tests that speak to it over the network.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& data, std::vector<std::string> extra = {}) : data_(data) {
        Start(extra);
    }
    ~ServerProcess() { Stop(SIGKILL); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    bool Running() const { return pid_ > 0 && port_ > 0; }

    // Ends the server with the signal and waits for it.
    void Stop(int signal) {
        if (pid_ <= 0) return;
        kill(pid_, signal);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
    }

    // Everything the server has logged so far.
    std::string Log() const {
        std::ifstream in(data_.parent_path() / (data_.filename().string() + ".log"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Runs one of the program's commands on the data folder, with `input` on its standard input;
    // answers its exit status and sets `output` to what it printed.
    static int Command(const std::vector<std::string>& args, const std::string& input, std::string* output = nullptr) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return -1;
        const pid_t child = fork();
        if (child == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            close(in[1]);
            close(out[0]);
            Exec(args);
        }
        close(in[0]);
        close(out[1]);
        if (!input.empty() && write(in[1], input.data(), input.size()) < 0) input.size();
        close(in[1]);
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
        close(out[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (output) *output = text;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    [[noreturn]] static void Exec(const std::vector<std::string>& args) {
        std::vector<char*> argv;
        std::string program = TILVARO_BACKEND_PROGRAM;
        argv.push_back(program.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }

    void Start(const std::vector<std::string>& extra) {
        int out[2];
        if (pipe(out) != 0) return;
        const std::string log = (data_.parent_path() / (data_.filename().string() + ".log")).string();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            const int logFile = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            dup2(logFile, STDERR_FILENO);
            std::vector<std::string> args = {"serve", "--data", data_.string(), "--listen", "127.0.0.1:0"};
            args.insert(args.end(), extra.begin(), extra.end());
            Exec(args);
        }
        close(out[1]);
        // The program prints its port once it accepts connections.
        std::string line;
        pollfd p{out[0], POLLIN, 0};
        while (line.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
            char c[256];
            const ssize_t n = read(out[0], c, sizeof c);
            if (n <= 0) break;
            line.append(c, static_cast<size_t>(n));
        }
        close(out[0]);
        if (line.rfind("listening on port ", 0) == 0) port_ = std::stoi(line.substr(18));
    }

    std::filesystem::path data_;
    pid_t pid_ = 0;
    int port_ = 0;
};
