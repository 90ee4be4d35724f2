# RapidJSON and nlohmann/json, header-only, as the targets third_party::rapidjson
# and third_party::nlohmann_json. Debian's package files for both name
# /usr/include, which in a Windows build would put the host's C library headers
# before mingw-w64's; there each library's folder is linked into a folder of
# its own, and only that folder is added.
if(CMAKE_CROSSCOMPILING)
    function(marrowick_host_header_library target folder probe)
        find_path(${target}_ROOT ${folder}/${probe} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
        set(include_dir ${CMAKE_BINARY_DIR}/header-only/${folder})
        file(MAKE_DIRECTORY ${include_dir})
        file(CREATE_LINK ${${target}_ROOT}/${folder} ${include_dir}/${folder} SYMBOLIC)
        add_library(${target} INTERFACE IMPORTED GLOBAL)
        target_include_directories(${target} SYSTEM INTERFACE ${include_dir})
    endfunction()
    marrowick_host_header_library(third_party::rapidjson rapidjson rapidjson.h)
    marrowick_host_header_library(third_party::nlohmann_json nlohmann json.hpp)
else()
    find_package(RapidJSON 1.1 REQUIRED)
    add_library(third_party::rapidjson INTERFACE IMPORTED GLOBAL)
    target_include_directories(third_party::rapidjson SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIRS})
    find_package(nlohmann_json 3 REQUIRED)
    add_library(third_party::nlohmann_json ALIAS nlohmann_json::nlohmann_json)
endif()
