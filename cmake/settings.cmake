# How every file of the project is compiled, and the libraries that all folders may use.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The bake writes here, and the programs look for it beside themselves.
set(TINTARO_DATA_DIR ${PROJECT_BINARY_DIR}/data)

# -Wrestrict and -Wmaybe-uninitialized fire inside the standard library with GCC 12, and
# -Wuse-after-free cannot see the check that a Ref makes.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror
                    -Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized -Wno-use-after-free)

set(TINTARO_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(TINTARO_SANITIZERS)
  add_compile_options(-fsanitize=${TINTARO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${TINTARO_SANITIZERS})
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
