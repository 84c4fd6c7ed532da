/*
 * Starts the game and follows the window into and out of the background. Launching prepares what
 * the first scene relies on, and shows that scene last.
 */
#include "app/Application.h"

#include "analytics/Journal.h"
#include "app/HostNews.h"
#include "app/LoadingLayer.h"
#include "app/RouteTable.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "shell/GlobalSchedule.h"

namespace game {
namespace {

constexpr double LongSide = 1280;
constexpr auto AnalyticsFile = "analytics.log";

}  // namespace

Application::~Application() {
    GlobalSchedule::reset();
}

void Application::launch() {
    // Comes first, so that news from the host waits even if an earlier launch had opened the way
    // for it.
    hostNews::hold();
    analytics::openJournal(playerFolder() / AnalyticsFile);
    SmartRes::sharedRes().setVirtualScreenWidth(LongSide);
    routes = routeTable();
    goTo(LoadingLayer::scene());
}

void Application::enterBackground() {
    director().stopAnimation();
    // Music is paused and can go on later, while effects are stopped for good.
    if (GlobalSchedule::isBackMusic) audio().setMusicPaused(true);
    audio().stopEffects();
}

void Application::enterForeground() {
    director().startAnimation();
    if (GlobalSchedule::isBackMusic) audio().setMusicPaused(false);
}

}  // namespace game
