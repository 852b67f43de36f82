# Sourced by the build scripts from the checkout's top folder: which compiler cache a build uses.
# The checkout's own (.cache/ccache) unless the caller names one in CCACHE_DIR. A cache shared
# with other checkouts can hold an entry made while one of their sources changed under the
# compiler: ccache hashed the old text and stored what the compiler made of the new. A
# precompiled header from such an entry makes every unit that uses it fail to compile, and an
# object file from one is silently wrong; a build from a clean checkout must not meet either.
# A caller who shares a cache between checkouts side by side keeps it: paths are hashed relative
# to the folder above, so that the checkouts hit each other's entries.
export CCACHE_DIR="${CCACHE_DIR:-$PWD/.cache/ccache}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
