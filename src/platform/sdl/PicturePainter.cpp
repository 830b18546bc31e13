/*
 * Paints pictures on a worker thread and hands them over through one stage per picture, guarded by
 * a mutex. The worker takes a picture from Waiting through Painting to Painted; take() sets it to
 * Gone, either claiming an unstarted picture for its caller or collecting a finished one.
 */
#include "platform/sdl/PicturePainter.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {
enum class Stage { Waiting, Painting, Painted, Gone };
}  // namespace

struct PicturePainter::State {
    const PictureBook& book;
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Stage, std::less<>> stages;
    std::map<std::string, PictureImage, std::less<>> painted;
    bool stopping = false;
    std::thread worker;

    explicit State(const PictureBook& b) : book(b) {
        for (const std::string& name : book.names()) stages[name] = Stage::Waiting;
    }

    void run(const std::vector<std::string>& order) {
        for (const std::string& name : order) {
            {
                std::lock_guard lock(mutex);
                if (stopping) return;
                // Checked and marked under one lock, so a picture take() has claimed is not
                // painted here as well.
                if (stages[name] != Stage::Waiting) continue;
                stages[name] = Stage::Painting;
            }
            // Painted with the mutex free, so take() can still answer for other pictures
            // meanwhile.
            PictureImage image = book.paint(name);
            std::lock_guard lock(mutex);
            painted[name] = std::move(image);
            stages[name] = Stage::Painted;
            changed.notify_all();
        }
    }
};

PicturePainter::PicturePainter(const PictureBook& book, const std::string& first)
    : state_(std::make_unique<State>(book)) {
    std::vector<std::string> order = book.names();
    // Stable, so the others keep the book's order; an unknown name moves nothing.
    std::stable_partition(order.begin(), order.end(), [&](const std::string& name) { return name == first; });
    state_->worker = std::thread([state = state_.get(), order = std::move(order)] { state->run(order); });
}

PicturePainter::~PicturePainter() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    // The thread uses a raw pointer to the state, so it must end before state_ is freed.
    state_->worker.join();
}

std::optional<PictureImage> PicturePainter::take(const std::string& name) {
    std::unique_lock lock(state_->mutex);
    auto stage = state_->stages.find(name);
    if (stage == state_->stages.end()) return std::nullopt;
    if (stage->second == Stage::Waiting) stage->second = Stage::Gone;
    // Only a picture in Painting makes this wait; one just set to Gone passes straight through.
    state_->changed.wait(lock, [&] { return stage->second != Stage::Painting; });
    if (stage->second != Stage::Painted) return std::nullopt;
    stage->second = Stage::Gone;
    auto image = state_->painted.extract(name);
    return std::move(image.mapped());
}
