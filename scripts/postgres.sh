# A throw-away PostgreSQL for the tests. It listens on a private socket only and ends with the calling shell.

# Runs one of PostgreSQL's programs. They refuse to run as root.
postgres_tool() {
    local as_owner=() folder
    ((EUID != 0)) || as_owner=(runuser -u postgres --)
    folder=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
    (cd "$POSTGRES_FOLDER" && "${as_owner[@]}" "$folder/$1" "${@:2}" >/dev/null)
}

stop_postgres() {
    postgres_tool pg_ctl stop --pgdata data --mode immediate || true
    rm -rf "$POSTGRES_FOLDER"
}

# Exports its URL as KOZ_TEST_POSTGRES.
start_postgres() {
    POSTGRES_FOLDER=$(mktemp -d /tmp/koz-postgres.XXXXXX)
    ((EUID != 0)) || chown postgres "$POSTGRES_FOLDER"
    trap stop_postgres EXIT
    postgres_tool initdb --pgdata data --username koz --auth trust --encoding UTF8 --locale C.UTF-8 --no-sync
    postgres_tool pg_ctl start --pgdata data --log log --options "-c listen_addresses= -k $POSTGRES_FOLDER"
    export KOZ_TEST_POSTGRES="postgresql://koz@/postgres?host=$POSTGRES_FOLDER"
}
