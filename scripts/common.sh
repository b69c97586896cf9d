# Shared by ./run, ./test and the CI script. Expects the project's root as the working directory.

# Installs those packages of the given lists that this machine lacks.
install_packages() {
    local wanted missing=() package sudo=()
    wanted=$(grep -hvE '^\s*(#|$)' "$@")
    if ! command -v apt-get >/dev/null; then
        echo "No apt here. Make sure that the equivalents of these Debian packages are installed:" $wanted >&2
        return
    fi
    for package in $wanted; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures a preset and builds the given targets, or all of them.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING -DZEPHRUN_WERROR="${CI:-OFF}" >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
