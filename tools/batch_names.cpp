// Page names and match dates of a batch.
#include "tools/batch_names.h"

#include <algorithm>
#include <set>

namespace {

std::string baseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// ".gz" is removed before the last extension, so "x.rcg.gz" loses both; a dot in first place is no
// extension, so ".log" stays whole. Any other character becomes '_', e.g. "a b.rcg" gives "a_b",
// and an empty name becomes "match".
std::string stem(const std::string& path) {
  std::string name = baseName(path);
  if (endsWith(name, ".gz")) name.resize(name.size() - 3);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  for (char& c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '-' || c == '_';
    if (!plain) c = '_';
  }
  return name.empty() ? "match" : name;
}

// "YYYY-MM-DD" from eight digits, with " HH:MM" when twelve follow.
std::string dateOfDigits(const std::string& digits) {
  // Digits are used as they are, with no check of month or day: "201805041530" gives "2018-05-04
  // 15:30", while ten digits give the date alone.
  if (digits.size() < 8) return "";
  std::string date = digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6, 2);
  if (digits.size() >= 12) {
    date.append(" ").append(digits, 8, 2).append(":").append(digits, 10, 2);
  }
  return date;
}

std::string leadingDigits(const std::string& text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  return text.substr(from, end - from);
}

}  // namespace

std::vector<std::string> batchPageNames(const std::vector<std::string>& files) {
  // Seeded with the two batch pages, so a match file called index.rcg gets "index-2.html" and
  // cannot overwrite them.
  std::set<std::string> taken = {"index.html", "opponent.html"};
  std::vector<std::string> names;
  for (const std::string& file : files) {
    const std::string base = stem(file);
    std::string name = base + ".html";
    // Counts up from 2 until a name is free: three files named x.rcg in different folders give
    // x.html, x-2.html and x-3.html.
    for (int n = 2; taken.count(name) > 0; ++n) name = base + "-" + std::to_string(n) + ".html";
    taken.insert(name);
    names.push_back(name);
  }
  return names;
}

std::string matchDate(const std::string& result, const std::string& file) {
  const std::string opening = "(result ";
  // The result is used only when it begins with "(result " and has at least eight digits right
  // after it.
  if (result.rfind(opening, 0) == 0) {
    const std::string date = dateOfDigits(leadingDigits(result, opening.size()));
    if (!date.empty()) return date;
  }
  const std::string date = dateOfDigits(leadingDigits(baseName(file), 0));
  return date.empty() ? "-" : date;
}
