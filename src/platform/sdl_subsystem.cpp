/*
 * Starts one SDL subsystem and quits it only if that start succeeded.
 */
#include "platform/sdl_subsystem.h"

#include <SDL.h>

namespace bw::platform {

SdlSubsystem::SdlSubsystem(uint32_t flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (running_) SDL_QuitSubSystem(flag_);
}

}  // namespace bw::platform
