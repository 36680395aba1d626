#pragma once
// Turns the readable button definitions into a window's definition file.
//
// A definitions text holds kinds (shared settings) and one window:
//
//   kind command-blue                 # settings by key, in any order
//     BTYPE 5
//     FONT "Tahoma" 8.25 bold         # name, points, then bold/italic/underline/strikeout
//     BCOL 0x98593B
//     MICON empty                     # an empty picture object
//     ...
//   end
//   kind command-red like command-blue   # starts from another kind's settings
//     BCOL 0x103CDD
//   end
//
//   window frmInfo
//   button cmdTambah launcher left 360 top 1560 width 1575 height 1455
//     TX "Tambah Usulan"              # strings in double quotes, \" and \\ escaped
//     PICN file tambah.png            # a picture file from the pictures folder
//   end
//   button cmd(0) command-blue left 120 top 120 width 1215 height 375 tab 3
//   end
//
// Keys are the button's persisted settings; every one must end up with a
// value except PICN and PICH, which may be left out or set to none. Booleans
// are True or False, numbers decimal or 0x hexadecimal. Buttons take the tab
// order of the file unless they give their own. '#' starts a comment.

#include "button/forms/definition_file.h"

#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace glintel::forms {

// A mistake in a definitions text, with its source and line.
class DefinitionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DefinitionSource {
    QString name;   // for messages
    QString text;
};

// Reads a picture file named in a definition; nullopt when it cannot.
using PictureLoader = std::function<std::optional<QByteArray>(const QString &fileName)>;

// Compiles the kinds and the window of the sources (read in order, so kinds
// may live in a file of their own). Throws DefinitionError.
WindowDefinition compileDefinitions(const std::vector<DefinitionSource> &sources,
                                    const PictureLoader &loadPicture);

} // namespace glintel::forms
