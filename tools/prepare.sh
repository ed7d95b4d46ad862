# Shared by run, test and bench, which source it from the project's root.

# Installs whatever of packages.txt is missing. Apart from that, nothing needs root.
install_packages() {
    local package missing=()
    while read -r package; do
        [ "$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
            missing+=("$package")
    done < <(grep -Ev '^(#|$)' packages.txt)
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    [ "$(id -u)" = 0 ] || as_root=(sudo "${as_root[@]}")
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -qq --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder=build
    shift
    [ "$preset" = release ] || folder=build-$preset
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
