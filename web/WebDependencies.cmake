# The web build's libraries, under the names the native build finds them by, so every target links as it does
# natively. SDL2, SDL2_mixer, Box2D and the Dear ImGui sources come from the cache scripts/setup --web fills
# (one folder per library and version); the header-only libraries are Debian's own, linked into its include folder.
set(CROWD_WEB_CACHE "$ENV{HOME}/.cache/crowd-isles/web" CACHE PATH "Where scripts/setup --web keeps the web libraries")

function(crowd_web_library_dir out name)
  file(GLOB dirs LIST_DIRECTORIES true "${CROWD_WEB_CACHE}/${name}-[0-9]*")
  list(SORT dirs)
  list(POP_BACK dirs dir)
  if(NOT dir)
    message(FATAL_ERROR "${name} for the web is missing from ${CROWD_WEB_CACHE}: run scripts/setup --web")
  endif()
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# A static library from the cache under `alias`. Its headers are searched before the system's: emscripten's own
# include folder has an SDL 1 "SDL.h" that must not be found instead of SDL2's.
function(crowd_web_import alias name archive)
  crowd_web_library_dir(dir ${name})
  if(NOT EXISTS "${dir}/install/lib/${archive}")
    message(FATAL_ERROR "${dir}/install/lib/${archive} is missing: run scripts/setup --web")
  endif()
  string(MAKE_C_IDENTIFIER "crowd_web_${name}" target)
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE "${dir}/install/lib/${archive}")
  target_include_directories(${target} INTERFACE "${dir}/install/include" ${ARGN})
  add_library(${alias} ALIAS ${target})
endfunction()

crowd_web_library_dir(sdl2_dir sdl2)
crowd_web_import(SDL2::SDL2 sdl2 libSDL2.a "${sdl2_dir}/install/include/SDL2")  # <SDL.h> as well as <SDL2/SDL.h>
crowd_web_library_dir(mixer_dir sdl2-mixer)
crowd_web_import(SDL2_mixer::SDL2_mixer sdl2-mixer libSDL2_mixer.a "${mixer_dir}/install/include/SDL2")
target_link_libraries(crowd_web_sdl2_mixer INTERFACE SDL2::SDL2)
crowd_web_import(box2d::box2d box2d libbox2d.a "${CMAKE_SOURCE_DIR}/web/compat/box2d")
target_compile_definitions(crowd_web_box2d INTERFACE B2_USER_SETTINGS)  # the settings it was built with

# Header-only: json, CLI11, glm; spdlog with fmt, both compiled in where they are used.
add_library(crowd_web_headers INTERFACE)
target_include_directories(crowd_web_headers SYSTEM INTERFACE "${CROWD_WEB_CACHE}/include")
foreach(alias nlohmann_json::nlohmann_json CLI11::CLI11 glm::glm)
  add_library(${alias} ALIAS crowd_web_headers)
endforeach()
add_library(crowd_web_spdlog INTERFACE)
target_link_libraries(crowd_web_spdlog INTERFACE crowd_web_headers)
target_compile_definitions(crowd_web_spdlog INTERFACE FMT_HEADER_ONLY)
add_library(spdlog::spdlog ALIAS crowd_web_spdlog)

# One thread: nothing to link. GL: WebGL 2 through emscripten's GLES 3 headers, reached by the name libepoxy has.
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(crowd_web_gl INTERFACE)
target_include_directories(crowd_web_gl INTERFACE "${CMAKE_SOURCE_DIR}/web/compat")
add_library(PkgConfig::epoxy ALIAS crowd_web_gl)

# Dear ImGui with its SDL2 and OpenGL 3 backends, as Debian's libimgui-dev ships it.
crowd_web_library_dir(imgui_dir imgui)
add_library(crowd_web_imgui STATIC
  ${imgui_dir}/src/imgui.cpp ${imgui_dir}/src/imgui_draw.cpp ${imgui_dir}/src/imgui_tables.cpp
  ${imgui_dir}/src/imgui_widgets.cpp ${imgui_dir}/src/backends/imgui_impl_sdl.cpp
  ${imgui_dir}/src/backends/imgui_impl_opengl3.cpp)
target_include_directories(crowd_web_imgui SYSTEM PUBLIC ${imgui_dir}/src)
target_compile_definitions(crowd_web_imgui PUBLIC IMGUI_IMPL_OPENGL_ES3)
target_compile_options(crowd_web_imgui PRIVATE -w)
target_link_libraries(crowd_web_imgui PUBLIC SDL2::SDL2)
add_library(PkgConfig::imgui ALIAS crowd_web_imgui)

# libc++ of this emscripten has the routines only as <experimental/coroutine>; web/compat/coroutine maps them.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
# Built for speed, but linked for size (web/CMakeLists.txt links with -Oz, which also runs wasm-opt over the whole
# program, and builds the libraries no frame runs through for size): the page is downloaded at every first visit,
# over phone networks. Built for size throughout, the logic frame took about twice as long: glm's small operators
# and the library's templates stayed calls in every unit of the game.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# Exceptions are caught (bad documents, content errors), so they are on, with WebAssembly's own handling.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Routines hand over to each other by tail calls (symmetric transfer); browsers with WebGL 2 have them.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# The experimental routines are the only ones this clang has; its notice that they will go says nothing new.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# CMake knows no whole-archive linking for this platform; wasm-ld has the usual flags.
foreach(lang C CXX)
  set(CMAKE_${lang}_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
  set(CMAKE_${lang}_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
endforeach()
