# vn_web_page(TARGET): links the program as the page's vncards.js and
# vncards.wasm with the assets packed in vncards.data, into VN_WEB_SITE
# beside index.html.
function(vn_web_page target)
  set(web ${PROJECT_SOURCE_DIR}/platform/web)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${VN_WEB_SITE})
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFETCH=1 -lidbfs.js
    # SDL's audio needs these two, which this emscripten leaves out unless asked
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/funcs.txt"
    "-sEXPORTED_FUNCTIONS=_main,_vn_test_scene,_vn_test_node,_vn_test_autoplay,_vn_test_speed,_vn_test_game_over,_vn_test_store,_vn_test_toast"
    "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString"
    --pre-js ${web}/pre.js
    "--preload-file=${PROJECT_SOURCE_DIR}/assets@/assets")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/pre.js ${web}/funcs.txt)
  configure_file(${web}/index.html ${VN_WEB_SITE}/index.html COPYONLY)
endfunction()
