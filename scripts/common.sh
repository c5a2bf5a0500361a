# Shared by ./run and ./test: the Debian 12 packages and the build.

GAME_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config
    qt6-base-dev qt6-declarative-dev qt6-svg-dev qt6-websockets-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
    qml6-module-qtquick-templates qml6-module-qtquick-window
    fonts-inter
    libboost1.81-dev libboost-json1.81-dev libboost-url1.81-dev libboost-program-options1.81-dev
    libsoci-dev libsqlite3-dev libpq-dev
    libsodium-dev libssl-dev libcpp-jwt-dev nlohmann-json3-dev libpng-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)
TEST_PACKAGES=(clang-format openssl postgresql)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [cmake options]
configure() {
    [[ -f $1/build.ninja ]] || cmake -S . -B "$1" -G Ninja "${@:2}"
}
