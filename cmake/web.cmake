# The browser build's libraries, made by scripts/web.sh from Debian's source
# packages into VN_WEB_PREFIX (emscripten's own SDL2 ports need downloads, and
# its sysroot's SDL2 config points at them), as the targets the desktop build
# gets from find_package. Header-only libraries come from the same folder: the
# system's include folder stays out of a WebAssembly build.
set(VN_WEB_PREFIX "" CACHE PATH "where scripts/web.sh put the WebAssembly libraries")
set(VN_WEB_SITE "${PROJECT_BINARY_DIR}/site" CACHE PATH "the static folder the page is written to")
if(NOT EXISTS "${VN_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no WebAssembly libraries in '${VN_WEB_PREFIX}': build with scripts/web.sh")
endif()

function(vn_web_library target lib)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${VN_WEB_PREFIX}/lib/${lib}"
    INTERFACE_INCLUDE_DIRECTORIES "${VN_WEB_PREFIX}/include;${VN_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
vn_web_library(SDL2::SDL2 libSDL2.a)
vn_web_library(vn_web_freetype libfreetype.a)
vn_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 vn_web_freetype)
vn_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
vn_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
vn_web_library(SQLite::SQLite3 libsqlite3.a)
vn_web_library(OpenSSL::Crypto libcrypto.a)
foreach(header_only nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${header_only} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${header_only} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${VN_WEB_PREFIX}/include")
endforeach()

# libc++ 13 has the coroutines under std::experimental; platform/web/compat
# gives them their standard names. The code catches exceptions, which
# emscripten turns off unless asked.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine -mtail-call)
add_link_options(-fexceptions -mtail-call)
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/platform/web/compat)
