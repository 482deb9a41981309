#pragma once

#include <windows.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/HostOptions.h"
#include "win32/DevHostWindow.h"

namespace devhost {

// Runs the command line's steps one at a time from the host window's timer, so that each runs
// from the message loop like a person's action, and lets the loop settle between two steps.
// While steps remain it may close the dialogs that open, logging what each said.
class ScriptRunner {
public:
    ScriptRunner(DevHostWindow& host, const HostOptions& options);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    void Start();
    void Log(const std::string& line);
    int FailedSteps() const { return failed_; }

private:
    void Tick();
    bool Run(const Step& step);
    bool DumpGrid(const std::wstring& path);
    bool DumpSelection(const std::wstring& path);
    void CloseDialogs();

    struct FileCloser {
        void operator()(FILE* file) const { std::fclose(file); }
    };

    DevHostWindow& host_;
    std::vector<Step> steps_;
    bool closeDialogs_;
    std::unique_ptr<FILE, FileCloser> log_;
    std::size_t next_ = 0;
    bool running_ = false;
    DWORD readyAt_ = 0;
    int failed_ = 0;
};

}  // namespace devhost
