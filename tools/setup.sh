# Shared by ./play and ./check, which source it from the project's root.

# install_packages GROUP...: installs whatever is missing of these groups of tools/packages.txt.
install_packages() {
    local wanted installed missing sudo=
    wanted=$(awk -v groups=" $* " '/^\[/ { on = index(groups, " " substr($0, 2, length - 2) " "); next }
                                   on && /^[a-z]/' tools/packages.txt)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have the equivalents of tools/packages.txt." >&2
        return
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p') || true
    missing=$(grep -vxF -e "$installed" <<<"$wanted" | xargs) || true
    [ -n "$missing" ] || return 0

    echo "Installing missing packages: $missing"
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# configure FOLDER [CMAKE OPTION...]: sets a build folder up, unless that is done.
configure() {
    [ -f "$1/build.ninja" ] || cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}
