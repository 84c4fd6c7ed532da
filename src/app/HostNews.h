#pragma once

#include <functional>

/// What the Java host reports is held from the launch until the save has been made and loaded, and then acted on
/// once, in the order in which it came. A phone answers the purchases that are still pending as soon as the game
/// starts, which may be long before the first start has made its tables.
namespace game::hostNews {

/// From any thread.
void deliver(std::function<void()> news);

/// On the main thread, once the state is loaded: acts on what was held, and then on news as it comes.
void open();

/// A new launch holds the news again.
void hold();

}  // namespace game::hostNews
