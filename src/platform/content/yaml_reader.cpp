/*
 * Turns YAML text into a tree of Nodes that know their file and line, and keeps one result for
 * each content name asked for. LoadContent and PreloadContent both go through Promised, which
 * hands out a shared future; the first wait on it reads the file, and ParseContent checks the
 * encoding, parses, and has Convert copy the tree. A failure stays in the future too, so each
 * LoadContent of that name throws it again. The map of futures has no lock, so Promised must not
 * run on two threads at once.
 */
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <future>
#include <map>
#include <mutex>
#include <set>

#include "platform/base/data_files.h"
#include "platform/base/text.h"
#include "platform/content/node.h"
#include "platform/content/preload.h"

namespace fm {
namespace {

/// An alias can refer to the node that holds it.
constexpr int kDeepest = 64;

Node Convert(const YAML::Node& yaml, std::string_view file, int depth) {
  const Location where{file, yaml.Mark().line + 1};
  if (depth > kDeepest) throw ContentError(where, "nested too deeply");
  if (yaml.IsScalar()) return Node::Scalar(yaml.Scalar(), where);
  if (yaml.IsSequence()) {
    std::vector<Node> items;
    for (const YAML::Node& item : yaml) items.push_back(Convert(item, file, depth + 1));
    return Node::List(std::move(items), where);
  }
  if (!yaml.IsMap()) return Node::Null(where);

  std::vector<Node::Entry> entries;
  Node inherited;
  for (const auto& pair : yaml) {
    Node key = Convert(pair.first, file, depth + 1);
    for (const Node::Entry& earlier : entries) {
      if (earlier.first.Text() == key.Text()) key.Fail("'" + key.Text() + "' is given twice");
    }
    // The parser gives an empty value the line of whatever follows it.
    Node value = pair.second.IsNull() ? Node::Null(key.Where()) : Convert(pair.second, file, depth + 1);
    // A "<<" key never joins the entries, so it may be given more than once, and the map's own
    // entries are laid over what it brings wherever it stands.
    if (key.Text() == "<<") {
      inherited = inherited.OverriddenBy(value);
    } else {
      entries.emplace_back(std::move(key), std::move(value));
    }
  }
  return inherited.OverriddenBy(Node::Map(std::move(entries), where));
}

/// Whichever thread first waits for the file parses it.
const std::shared_future<Node>& Promised(std::string_view name) {
  static std::map<std::string, std::shared_future<Node>, std::less<>> files;
  if (const auto known = files.find(name); known != files.end()) return known->second;
  const auto parse = [path = "content/" + std::string(name) + ".yaml"] {
    return ParseContent(DataFiles::Read(path), path);
  };
  return files.emplace(name, std::async(std::launch::deferred, parse)).first->second;
}

}  // namespace

// The view stays valid until the program's statics are destroyed: a set does not move its strings,
// and nothing is erased from this one.
std::string_view KeepFileName(std::string_view file) {
  static std::set<std::string> names;
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  return *names.emplace(file).first;
}

Node ParseContent(const std::string& yaml, std::string_view file) {
  file = KeepFileName(file);
  // The parser passes any bytes through, and a text that is not UTF-8 would show as nonsense or not at all.
  if (const size_t valid = Utf8Length(yaml); valid < yaml.size()) {
    const auto line = std::count(yaml.begin(), yaml.begin() + static_cast<std::ptrdiff_t>(valid), '\n');
    throw ContentError({file, static_cast<int>(line) + 1}, "this line is not UTF-8 text");
  }
  try {
    const YAML::Node document = YAML::Load(yaml);
    // A file that holds only comments loads as null as well.
    if (document.IsNull()) throw ContentError({file}, "the file is empty");
    return Convert(document, file, 0);
  } catch (const YAML::Exception& error) {
    throw ContentError({file, error.mark.line + 1}, error.msg);
  }
}

const Node& LoadContent(std::string_view name) { return Promised(name).get(); }

std::jthread PreloadContent(const std::string& folder) {
  std::vector<std::shared_future<Node>> files;
  for (const std::string& name : DataFiles::List("content/" + folder, ".yaml")) {
    files.push_back(Promised(folder + "/" + name));
  }
  // The thread touches the futures, not the map. wait() does not throw, so a broken file is
  // reported by LoadContent instead. Destroying the jthread asks for a stop and then waits for the
  // file in hand.
  return std::jthread([files = std::move(files)](const std::stop_token& stop) {
    for (size_t i = 0; i < files.size() && !stop.stop_requested(); ++i) files[i].wait();
  });
}

}  // namespace fm
