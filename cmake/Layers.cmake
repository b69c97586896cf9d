# Every .cpp file below the given folders.
function(sources_in result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Lets a target and its users include the given folders of `root`, and none of their neighbours.
# Each layer gets an include directory of links, so that an include that points the wrong way fails the build.
function(expose_folders target root)
    set(directory ${CMAKE_BINARY_DIR}/include/${target})
    foreach(folder ${ARGN})
        get_filename_component(parent ${directory}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${root}/${folder} ${directory}/${folder} SYMBOLIC)
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
        target_include_directories(${target} INTERFACE ${directory})
    else()
        target_include_directories(${target} PUBLIC ${directory})
    endif()
endfunction()

# A static library of the given folders of the current directory.
function(add_layer target)
    sources_in(sources ${ARGN})
    add_library(${target} STATIC ${sources})
    expose_folders(${target} ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
endfunction()
