#pragma once

#include <QByteArray>
#include <QFileInfo>

// The slideshow index as the device wants it: the index XML that the signage page writes (a root
// with "enable_full", a first child with the five preload items, the next sibling with the user's
// items) turned into a JSON object of texts, {"enableFullMode", "preload", "userDefined"}. Items
// are taken by position, missing attributes get their defaults. Empty when the file cannot be
// opened or is not well-formed XML.
QByteArray _slideShowXmlToJson(const QFileInfo &indexFile);
