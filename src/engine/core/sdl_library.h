#pragma once

#include <SDL.h>
#include <SDL_image.h>

namespace zarv {

/// The functions of SDL that the engine and the platform call. SDL brings in the system's window, input and sound
/// libraries, some thirty of them, which a run that opens no window, sound or picture never needs: so the library is
/// loaded the first time one of these is asked for, and not with the program.
struct SdlFunctions {
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetPlatform) GetPlatform;
    decltype(&SDL_getenv) GetEnvironment;
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_SetHintWithPriority) SetHintWithPriority;
    decltype(&SDL_ResetHint) ResetHint;
    decltype(&SDL_GetTicks64) GetTicks64;

    decltype(&SDL_GetCurrentVideoDriver) GetCurrentVideoDriver;
    decltype(&SDL_GetDisplayUsableBounds) GetDisplayUsableBounds;
    decltype(&SDL_CreateWindow) CreateWindow;
    decltype(&SDL_DestroyWindow) DestroyWindow;
    decltype(&SDL_GetWindowSize) GetWindowSize;
    decltype(&SDL_SetWindowMinimumSize) SetWindowMinimumSize;
    decltype(&SDL_SetWindowIcon) SetWindowIcon;
    decltype(&SDL_GL_SetAttribute) GlSetAttribute;
    decltype(&SDL_GL_CreateContext) GlCreateContext;
    decltype(&SDL_GL_DeleteContext) GlDeleteContext;
    decltype(&SDL_GL_GetDrawableSize) GlGetDrawableSize;
    decltype(&SDL_GL_SetSwapInterval) GlSetSwapInterval;
    decltype(&SDL_GL_SwapWindow) GlSwapWindow;
    decltype(&SDL_StopTextInput) StopTextInput;
    decltype(&SDL_WaitEventTimeout) WaitEventTimeout;
    decltype(&SDL_PollEvent) PollEvent;

    decltype(&SDL_CreateRGBSurfaceWithFormatFrom) CreateRGBSurfaceWithFormatFrom;
    decltype(&SDL_ConvertSurfaceFormat) ConvertSurfaceFormat;
    decltype(&SDL_FreeSurface) FreeSurface;
    decltype(&SDL_RWFromConstMem) RWFromConstMem;
    decltype(&SDL_RWclose) RWClose;

    decltype(&SDL_NumHaptics) NumHaptics;
    decltype(&SDL_HapticOpen) HapticOpen;
    decltype(&SDL_HapticClose) HapticClose;
    decltype(&SDL_HapticRumbleInit) HapticRumbleInit;
    decltype(&SDL_HapticRumblePlay) HapticRumblePlay;
};

/// SDL's picture library, which brings in the decoders of every format it reads. Loaded the first time a picture is
/// read or written.
struct SdlImageFunctions {
    decltype(&IMG_Load) Load;
    decltype(&IMG_LoadSizedSVG_RW) LoadSizedSvg;
    decltype(&IMG_SavePNG) SavePng;
};

/// Loads SDL the first time, and every function at once. Throws `LibraryError` when it or a function is missing, the
/// next call trying again.
const SdlFunctions& Sdl();

/// Loads SDL and its picture library the first time, as `Sdl` does.
const SdlImageFunctions& SdlImage();

}  // namespace zarv
