// Names in a batch of matches: the page of each match, named after its file,
// and the date of a match as its game log's result message or its file name
// gives it.
#pragma once

#include <string>
#include <vector>

// The page file name of each match, in the order of files: the file's base
// name without ".gz" and one more extension, characters other than letters,
// digits, '.', '-' and '_' as '_', then ".html" ("20180504-A-vs-B.rcg.gz" gives
// "20180504-A-vs-B.html"). Names taken already, by an earlier file or by
// index.html or opponent.html, get "-2", "-3", ... before ".html".
std::vector<std::string> batchPageNames(const std::vector<std::string>& files);

// The match's date as "YYYY-MM-DD" or "YYYY-MM-DD HH:MM": from the digits of
// "(result DIGITS ...)" when result holds at least eight, else from the
// leading digits of file's base name, else "-".
std::string matchDate(const std::string& result, const std::string& file);
