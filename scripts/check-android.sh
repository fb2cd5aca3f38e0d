#!/usr/bin/env bash
# Checks the Android project as far as this machine can without the Android SDK (docs/android.md): the Gradle
# files parse, the manifest and resources are well-formed XML, and the phone-only tests pass in the given build.
#   scripts/check-android.sh [BUILD_DIR]     (default build/dev; built by `make build`)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}

tools=(groovy default-jre-headless libxml2-utils)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

mapfile -t gradle_files < <(find android -name '*.gradle' | sort)
# A Gradle script is a Groovy script: compiling it as far as its syntax tree checks the syntax without running
# it, so neither Gradle nor the Android plugin is needed (their classes are not resolved).
groovy -e '
  import org.codehaus.groovy.control.*
  def failed = false
  args.each { name ->
    def unit = new CompilationUnit()
    unit.addSource(new File(name))
    try { unit.compile(Phases.CONVERSION) }
    catch (CompilationFailedException e) { System.err.println(e.message); failed = true }
  }
  if (failed) System.exit(1)
  println "Gradle files parse: ${args.join(" ")}"
' "${gradle_files[@]}"

mapfile -t xml_files < <(find android -name '*.xml' | sort)
xmllint --noout "${xml_files[@]}"
echo "XML well-formed: ${xml_files[*]}"

ctest --test-dir "$build" -R '^android\.' --output-on-failure
