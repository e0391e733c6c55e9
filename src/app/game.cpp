/*
 * Starts the engine, then fills in the launch options before loading the first scene, so that code
 * run by the scene finds them set.
 */
#include "app/game.h"

#include "frame/launch_options.h"

namespace bw {

Game::Game(Content& content, const platform::Devices& devices, const GameOptions& options, LogSink log)
    : Engine(content, devices, options.seed, std::move(log)) {
    LaunchOptions& launch = GetSystem<LaunchOptions>();
    launch.level = options.level;
    launch.developer = options.developer;

    GetWorld().LoadScene("loading");
}

}  // namespace bw
