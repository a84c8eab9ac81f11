#!/usr/bin/env bash
# Every connect to a lambda names a context object: connect(sender, signal,
# context, lambda), so that the connection ends with the context and the
# lambda never runs on what it captured after that is gone. A call that is
# written over several lines counts as one; a lambda as the third argument
# is a missing context.
#   check-connects.sh [SOURCE-FOLDER]     (default: this tree)
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"
mapfile -d '' sources < <(find app bench cli core screens sheet shell tests -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
perl -0777 -ne '
    my $text = $_;
    while ($text =~ /\bconnect\s*\(/g) {
        my $at = pos($text);
        my ($depth, $argument, @arguments) = (1, "");
        for (my $i = $at; $i < length($text) && $depth > 0; ++$i) {
            my $c = substr($text, $i, 1);
            $depth++ if $c =~ /[\(\[\{]/;
            $depth-- if $c =~ /[\)\]\}]/;
            if ($depth == 1 && $c eq ",") { push @arguments, $argument; $argument = ""; next; }
            $argument .= $c if $depth > 0;
        }
        push @arguments, $argument;
        if (@arguments == 3 && $arguments[2] =~ /^\s*\[/) {
            my $line = 1 + (substr($text, 0, $at) =~ tr/\n//);
            print "$ARGV:$line: a connect to a lambda without a context object\n";
            $found = 1;
        }
    }
    END { exit($found ? 1 : 0) }
' "${sources[@]}" && echo "${#sources[@]} files: every connect to a lambda names its context"
