/*
 * Keeps the points in a counter and copies them to the texts, each of which may be missing. The
 * panda count is not stored but taken from the board each frame.
 */
#include "common/Score.h"

#include <string>

#include "rules/Common.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"

Ref<Score> Score::instance;

namespace {
}  // namespace

void Score::onCreate() { instance = gameObject().getRef<Score>(); }

void Score::AddPoint() {
    ++score;
    if (auto* t = scoreTxt.get()) t->text = std::to_string(score);
}

int PandasOnBoard(const Engine& engine, int pandaLayer) {
    return engine.countWithTag(Common::TAG_BALL, [&](const GameObject& o) { return o.layer() == pandaLayer; });
}

int Score::countPandas() const { return PandasOnBoard(engine(), layer); }

void Score::onStart() {
    if (auto* t = scoreTxt.get()) t->text = std::to_string(score);
    int pandas = countPandas();
    if (auto* t = pandaTxt.get()) t->text = std::to_string(pandas);
    // Written once at the start, unlike pandaTxt. The count is passed twice: to pick the singular
    // or plural form, and to fill in the number.
    if (auto* t = finalPandaTxt.get()) t->text = trn("%d panda saved", "%d pandas saved", static_cast<unsigned long>(pandas)).arg(pandas);
}

void Score::onFrame() {
    if (auto* t = pandaTxt.get()) t->text = std::to_string(countPandas());
    if (auto* t = finalTxt.get()) t->text = std::to_string(score);
}
