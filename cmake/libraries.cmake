find_package(PkgConfig REQUIRED)
# SDL's and its pictures' headers only: the engine loads both libraries when it first opens a window, a sound or a
# picture, so that a run that never does maps none of the window's, sound's and decoders' libraries they bring in.
pkg_check_modules(sdl REQUIRED sdl2 SDL2_image)
add_library(sdl_headers INTERFACE)
target_include_directories(sdl_headers SYSTEM INTERFACE ${sdl_INCLUDE_DIRS})
target_link_libraries(sdl_headers INTERFACE ${CMAKE_DL_LIBS})
# The mixer's headers only: the audio device loads its library when the game first opens its sound.
pkg_check_modules(mixer REQUIRED SDL2_mixer)
add_library(mixer_headers INTERFACE)
target_include_directories(mixer_headers SYSTEM INTERFACE ${mixer_INCLUDE_DIRS})
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(ssl REQUIRED IMPORTED_TARGET libssl)
# Only the network's own source files include the transport's headers, which need no flags of their own.
find_package(Boost 1.74 REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(dbus REQUIRED IMPORTED_TARGET dbus-1)
# The game's notifications load the bus's library when they first show one; the tests' own bus links it.
add_library(dbus_headers INTERFACE)
target_include_directories(dbus_headers SYSTEM INTERFACE ${dbus_INCLUDE_DIRS})
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

add_library(recast INTERFACE)
find_path(recast_headers Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(recast SYSTEM INTERFACE ${recast_headers})
foreach(name Recast Detour DetourCrowd DetourTileCache)
    find_library(${name}_library ${name} REQUIRED)
    target_link_libraries(recast INTERFACE ${${name}_library})
endforeach()
