/*
 * Times the processor's share of a user interface frame, from layout through the draw list to
 * triangles, with no window or device. The widget tree is built once, then each iteration runs the
 * three stages in that order, as each works on the result of the one before. The counters describe
 * the output of the last iteration.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/UiPass.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiSystem.h"

#include <string>

using namespace platform;

// A screen of 500 widgets: 100 rows in a vertical layout, each a rounded background, an icon, a filled bar, a
// button and a rich-text label. One iteration lays them out, builds the draw list and turns it into the
// triangles the renderer draws (the CPU side of a UI frame).
static void BM_UiFrame500Widgets(benchmark::State& state) {
    Engine engine;
    UiPass::Install(UiSystem::Get());
    // The images of all rows point at this one local sprite, so it has to stay in place for the
    // whole run.
    Sprite rounded;
    rounded.shape = "rounded";
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    auto* list = GameObject::Create("List");
    list->transform()->SetParent(canvas->transform(), false);
    list->AddComponent<RectTransform>()->Stretch();
    list->AddComponent<LayoutGroup>();
    // Makes a named child with a fixed size and position. Passing false to SetParent keeps the
    // child's local values and doesn't preserve its world placement.
    auto add = [](GameObject* parent, const char* name, Vector2 pos, Vector2 size) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        return go;
    };
    int widgets = 0;
    for (int row = 0; row < 100; ++row) {
        // Every row is created at the same position; the list's layout group spreads them out.
        GameObject* r = add(list, "Row", {0, 0}, {1000, 18});
        r->AddComponent<Image>()->sprite = &rounded;
        add(r, "Icon", {-450, 0}, {16, 16})->AddComponent<Image>();
        auto* bar = add(r, "Bar", {-200, 0}, {300, 10})->AddComponent<Image>();
        bar->type = ImageType::Filled;
        // Fill runs from 0 to 0.9 in steps of ten rows: row 37 is filled to 0.7, and row 40 is
        // empty.
        bar->SetFillAmount(static_cast<float>(row % 10) / 10);
        GameObject* b = add(r, "Button", {400, 0}, {150, 16});
        b->AddComponent<Image>();
        b->AddComponent<Button>();
        auto* t = add(r, "Label", {150, 0}, {300, 16})->AddComponent<Text>();
        t->fontSize = 14;
        // Each label is different text with two kinds of tag; row 4 reads "Row 4 100 coins", with
        // the number coloured and the last word bold.
        t->SetText("Row " + std::to_string(row) + " <color=#ffd84a>" + std::to_string(row * 25) +
                   "</color> <b>coins</b>");
        // Background, icon, bar, button and label: five a row, 500 in all.
        widgets += 5;
    }
    RenderFrame overlay;
    UiSystem& ui = UiSystem::Get();
    // A first pass outside the timing, so that the loop measures repeated frames and not the first
    // layout of new widgets.
    ui.Layout();
    ui.BuildDrawList();
    for (auto _ : state) {
        ui.Layout();
        ui.BuildDrawList();
        // The same frame object is reused, and clearing it first keeps the triangles of one
        // iteration from mixing with those of the last.
        overlay.Clear();
        UiPass::Build(ui.DrawList(), overlay);
        benchmark::DoNotOptimize(overlay.vertices.data());
    }
    state.counters["widgets"] = widgets;
    state.counters["draws"] = static_cast<double>(overlay.dynamic.size());
    state.counters["vertices"] = static_cast<double>(overlay.vertices.size());
}
BENCHMARK(BM_UiFrame500Widgets)->Unit(benchmark::kMicrosecond);
