#include "app/HostNews.h"

#include <utility>
#include <vector>

#include "engine/Services.h"

namespace game::hostNews {
namespace {

// Both are touched on the main thread alone.
bool opened = false;
std::vector<std::function<void()>> held;

}  // namespace

void deliver(std::function<void()> news) {
    engine::post([news = std::move(news)] {
        if (opened) return news();
        held.push_back(news);
    });
}

void open() {
    opened = true;
    for (const auto& news : std::exchange(held, {})) news();
}

void hold() {
    opened = false;
    held.clear();
}

}  // namespace game::hostNews
