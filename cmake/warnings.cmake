# The warnings every build shows, and VN_WERROR (on in CI, through
# scripts/test.sh) to make them errors. Beyond -Wall -Wextra, the ones that find
# real faults in this code: a local hiding another, a class deleted through a
# base without a virtual destructor, a virtual hidden by an overload, a
# function defined without the declaration its callers use, format strings,
# casts dropping const; with g++ also conditions repeated in an if chain and
# logical operators that are always true or false.
option(VN_WERROR "Treat warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wmissing-declarations
  -Wformat=2 -Wcast-qual)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++'s plain -Wshadow also flags every constructor parameter named after its member.
  add_compile_options(-Wshadow=local -Wduplicated-cond -Wlogical-op)
else()
  add_compile_options(-Wshadow)
endif()
if(VN_WERROR)
  add_compile_options(-Werror)
endif()
