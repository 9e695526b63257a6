/*
 * Turns the command line into an AppOptions and then carries out one run with it. ParseAppOptions
 * fills the options and sets stop when the process should end with the returned code; otherwise
 * RunApp takes over. RunApp works in a fixed order: resources, data folder and log, scene check,
 * window, then an engine that gets its audio, clock, seed, drawing and game before it runs. The
 * exit code is 2 when the setup is refused, 1 when a requested image could not be written and 0
 * otherwise.
 */
#include "app/App.h"

#include "app/GameStart.h"

#include "app/AudioBackends.h"

#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace {

// At this step 600 headless frames make 10 seconds of game time, however fast they are computed.
constexpr double HEADLESS_DT = 1.0 / 60;
// Shared by the --seed help text and by RunApp, so the two can't drift apart.
constexpr uint64_t DEFAULT_SEED = 1;

}  // namespace

// Help also arrives as a CLI::ParseError, so stop can be true with exit code 0. A caller has to
// look at stop, not at the code alone.
int ParseAppOptions(int argc, char** argv, AppOptions& out, bool& stop) {
    CLI::App cli{"Blockyard: mine blocks, carry what drops, build."};
    cli.add_flag("--headless", out.headless, "Run without a window");
    // The option is kept because its count tells a typed --frames -1, which is refused, from the
    // default -1, which means no limit.
    CLI::Option* frames =
        cli.add_option("--frames", out.frames, "Stop after N frames (0 or more; without it, no limit)");
    cli.add_option("--data-dir", out.dataDir, "Folder for saves, preferences and the log");
    cli.add_option("--resources", out.resourcesDir, "Folder of the game's authored content");
    cli.add_option("--scene", out.scene, "First scene to load")->capture_default_str();
    cli.add_option("--fixed-dt", out.fixedDt,
                   "Run on a manual clock with frames of S seconds (headless default 1/60; a window keeps real time)");
    // Read as text and converted below, so the full 64-bit range and stray characters are checked
    // here.
    std::string seed;
    CLI::Option* seedOption = cli.add_option(
        "--seed", seed,
        "Seed of the random source, 0 to 2^64 - 1 (default on a manual clock: " + std::to_string(DEFAULT_SEED) +
            ", so the same input plays the same; with real time: the clock)");
    cli.footer(
        "Keys: F9 shows or hides the developer menu in a level (a three-finger tap on a touch screen), where "
        "GameConfig.UseDebugPanel allows it.");
    AddKitOptions(cli, out.kit);
    AddRenderOptions(cli, out.render);
    stop = false;
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        stop = true;
        return cli.exit(e);
    }
    if (frames->count() > 0 && out.frames < 0) {
        platform::Log::Error("--frames {} is below 0: leave it out to run without a limit", out.frames);
        stop = true;
        return 2;
    }
    if (seedOption->count() > 0) {
        uint64_t value = 0;
        const char* end = seed.data() + seed.size();
        auto [at, error] = std::from_chars(seed.data(), end, value);
        // The whole text must be the number: "12x" leaves the end pointer at the x and is refused,
        // "-1" has no unsigned reading, and 2^64 sets the out-of-range error.
        if (seed.empty() || error != std::errc() || at != end) {
            // Cut to 40 characters so a very long argument doesn't flood the log.
            platform::Log::Error("--seed {} is not a whole number from 0 to 2^64 - 1", seed.substr(0, 40));
            stop = true;
            return 2;
        }
        out.seed = value;
    }
    if (!FinishRenderOptions(out.render)) {
        stop = true;
        return 2;
    }
    return 0;
}

namespace {

std::string DefaultResources() {
    // A variable that is set but empty counts as not set, and the source folder is used.
    if (const char* env = std::getenv("BLOCKYARD_RESOURCES"); env && *env) return env;
    return std::string(BLOCKYARD_SOURCE_DIR) + "/resources";
}

}  // namespace

int RunApp(const AppOptions& options) {
    namespace fs = std::filesystem;
    using platform::Log;
    std::string resources = options.resourcesDir.empty() ? DefaultResources() : options.resourcesDir;
    // With an error code, is_directory returns false on a file system error instead of throwing.
    std::error_code ec;
    if (!fs::is_directory(resources, ec)) {
        Log::Error("The resource folder \"{}\" does not exist", resources);
        return 2;
    }
    platform::Resources::SetRoot(resources);
    std::string data = options.dataDir.empty() ? platform::DataFolder::Default() : options.dataDir;
    if (data.empty()) return 2;  // no safe data folder (logged)
    // The folder is set before the log opens, since the log's place comes from DataFolder::Path.
    // The messages above this point are logged before that file exists.
    platform::DataFolder::Set(data);
    Log::OpenFile(platform::DataFolder::Path());
    if (!platform::SceneManager::SceneExists(options.scene)) {
        Log::Error("The scene \"{}\" does not exist in {}", options.scene, resources);
        return 2;
    }

    // Settles whether the run is headless, which can turn out true without --headless when no
    // window opens. The code below therefore asks render and not options. It is declared outside
    // the engine's block, so it outlives the engine.
    RenderRun render(options.render, options.headless);
    platform::Application::SetHeadless(render.headless());

    int code = 0;
    {
        // The engine is destroyed at the end of this block, before the preferences are saved and
        // the log closes, so what its systems set or log while going down can still be kept.
        platform::Engine engine;
        ChooseAudioBackends(render.headless(), engine);
        // Headless frames are a fixed step of game time: on the wall clock they would pass in a blink.
        const double fixedDt = options.fixedDt > 0 ? options.fixedDt : render.headless() ? HEADLESS_DT : 0;
        if (fixedDt > 0) {
            auto clock = std::make_unique<platform::ManualClock>();
            // Advances the clock only at the end of a frame, so the phases before that see one
            // unchanged time.
            struct Stepper : platform::EngineSystem {
                platform::ManualClock* clock;
                double dt;
                void OnEndOfFrame() override { clock->Advance(dt); }
            };
            auto stepper = std::make_unique<Stepper>();
            // The raw pointer is taken before the clock is moved into the engine, which owns it
            // from then on.
            stepper->clock = clock.get();
            stepper->dt = fixedDt;
            engine.SetClock(std::move(clock));
            engine.AddSystem(std::move(stepper));
        }
        // On a manual clock the same input plays the same frames; with real time they differ anyway.
        if (options.seed || fixedDt > 0) {
            platform::Random::Seed(options.seed.value_or(DEFAULT_SEED));
            Log::Info("Random seed {}", options.seed.value_or(DEFAULT_SEED));
        }
        // The drawing, input and interface systems are in place before StartGame loads the first
        // scene.
        render.Attach(engine, options.frames);
        Log::Info("Blockyard starts: scene \"{}\", data folder {}", options.scene, platform::DataFolder::Path());
        StartGame(engine, options.scene, options.kit);
        engine.Run(options.frames);
        // Has to run while the engine still exists, as it may step one more frame to get the
        // screenshot. The frame count logged next includes that frame.
        if (!render.Finish(engine)) code = 1;
        Log::Info("Blockyard stops after frame {}, {:.2f} s of game time", platform::Time::frameCount(),
                  platform::Time::unscaledTime());
    }
    platform::Prefs::Save();
    Log::CloseFile();
    return code;
}
