/*
 * Builds two tables of function pointers by looking names up in SDL's shared libraries at run
 * time. `Sdl` and `SdlImage` each keep their table in a function-local static, so the lookups run
 * once and later calls only return the reference. A lookup that fails throws out of the loader, so
 * callers never see a half-filled table.
 */
#include "engine/core/sdl_library.h"

#include "engine/core/shared_library.h"

namespace zarv {
namespace {

// These are the names of the run-time libraries. They hold no slash, so `dlopen` searches the
// system loader's usual places for them.
constexpr const char* kSdl = "libSDL2-2.0.so.0";
constexpr const char* kSdlImage = "libSDL2_image-2.0.so.0";

// Each line pairs an exported name with a member whose type comes from SDL's header. The compiler
// cannot check the string against the member, so a wrong pair would build and then call through
// the wrong signature.
SdlFunctions LoadSdl() {
    const SharedLibrary library(kSdl);
    // Starts with every pointer null. A member added to the struct needs its own line below, or it
    // stays null with no error.
    SdlFunctions sdl{};
    library.Resolve("SDL_GetError", sdl.GetError);
    library.Resolve("SDL_InitSubSystem", sdl.InitSubSystem);
    library.Resolve("SDL_QuitSubSystem", sdl.QuitSubSystem);
    library.Resolve("SDL_GetPlatform", sdl.GetPlatform);
    library.Resolve("SDL_getenv", sdl.GetEnvironment);
    library.Resolve("SDL_SetHint", sdl.SetHint);
    library.Resolve("SDL_SetHintWithPriority", sdl.SetHintWithPriority);
    library.Resolve("SDL_ResetHint", sdl.ResetHint);
    // A later addition to SDL 2: a library too old to have it fails the whole load here.
    library.Resolve("SDL_GetTicks64", sdl.GetTicks64);

    library.Resolve("SDL_GetCurrentVideoDriver", sdl.GetCurrentVideoDriver);
    library.Resolve("SDL_GetDisplayUsableBounds", sdl.GetDisplayUsableBounds);
    library.Resolve("SDL_CreateWindow", sdl.CreateWindow);
    library.Resolve("SDL_DestroyWindow", sdl.DestroyWindow);
    library.Resolve("SDL_GetWindowSize", sdl.GetWindowSize);
    library.Resolve("SDL_SetWindowMinimumSize", sdl.SetWindowMinimumSize);
    library.Resolve("SDL_SetWindowIcon", sdl.SetWindowIcon);
    library.Resolve("SDL_GL_SetAttribute", sdl.GlSetAttribute);
    library.Resolve("SDL_GL_CreateContext", sdl.GlCreateContext);
    library.Resolve("SDL_GL_DeleteContext", sdl.GlDeleteContext);
    library.Resolve("SDL_GL_GetDrawableSize", sdl.GlGetDrawableSize);
    library.Resolve("SDL_GL_SetSwapInterval", sdl.GlSetSwapInterval);
    library.Resolve("SDL_GL_SwapWindow", sdl.GlSwapWindow);
    library.Resolve("SDL_StopTextInput", sdl.StopTextInput);
    library.Resolve("SDL_WaitEventTimeout", sdl.WaitEventTimeout);
    library.Resolve("SDL_PollEvent", sdl.PollEvent);

    library.Resolve("SDL_CreateRGBSurfaceWithFormatFrom", sdl.CreateRGBSurfaceWithFormatFrom);
    library.Resolve("SDL_ConvertSurfaceFormat", sdl.ConvertSurfaceFormat);
    library.Resolve("SDL_FreeSurface", sdl.FreeSurface);
    library.Resolve("SDL_RWFromConstMem", sdl.RWFromConstMem);
    library.Resolve("SDL_RWclose", sdl.RWClose);

    library.Resolve("SDL_NumHaptics", sdl.NumHaptics);
    library.Resolve("SDL_HapticOpen", sdl.HapticOpen);
    library.Resolve("SDL_HapticClose", sdl.HapticClose);
    library.Resolve("SDL_HapticRumbleInit", sdl.HapticRumbleInit);
    library.Resolve("SDL_HapticRumblePlay", sdl.HapticRumblePlay);
    return sdl;
}

SdlImageFunctions LoadSdlImage() {
    // Only the pointers leave this function. The local object may go, since its end does not
    // unload the library.
    const SharedLibrary library(kSdlImage);
    SdlImageFunctions image{};
    library.Resolve("IMG_Load", image.Load);
    library.Resolve("IMG_LoadSizedSVG_RW", image.LoadSizedSvg);
    library.Resolve("IMG_SavePNG", image.SavePng);
    return image;
}

}  // namespace

const SdlFunctions& Sdl() {
    // Made once, on whichever thread asks first; a load that throws is tried again by the next call. A library once
    // loaded stays, so the functions outlive every reset of the game's statics.
    static const SdlFunctions loaded = LoadSdl();
    return loaded;
}

const SdlImageFunctions& SdlImage() {
    // The comma runs `Sdl` first and drops its result. If SDL cannot be loaded, that error is
    // thrown before the picture library is tried, and this static stays unmade for the next call.
    static const SdlImageFunctions loaded = (Sdl(), LoadSdlImage());
    return loaded;
}

}  // namespace zarv
