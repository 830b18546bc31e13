#pragma once
#include <chrono>
#include <ostream>
#include <string>

// How far a level report is, on stderr: on a terminal one bar redrawn in place, otherwise
// one plain line per finished level. Both say levels done, runs done, the time elapsed
// and the time left at the pace so far.
class ReportProgress {
public:
    using Clock = std::chrono::steady_clock;

    ReportProgress(int levels, int runs, bool terminal, std::ostream& out);
    void runDone();
    // `job` names what was played: "casual level 12", "bot board 3 Cut the stem".
    void levelDone(const std::string& job);
    // Ends the bar's line on a terminal.
    void finish();

    // The figures as shown; `remaining` is negative while there is no pace to go by.
    static std::string Figures(int levelsDone, int levels, int runsDone, int runs, double elapsed, double remaining);
    static std::string Bar(int runsDone, int runs, int width);
    // Minutes and seconds, "1:05"; hours when needed, "1:02:03".
    static std::string Duration(double seconds);

private:
    std::string figures() const;
    double elapsed() const;
    void redraw();

    int levels_, runs_;
    int levelsDone_ = 0, runsDone_ = 0;
    bool terminal_;
    std::ostream& out_;
    Clock::time_point start_ = Clock::now();
};
