#pragma once

#include "storage/dataset.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The XML documents in which the backend storage service and this program exchange records:
// change requests with the operation of each record, replies that repeat the records with their
// result codes, reads and change feeds. Only the document version "1.1" is spoken.

// The only document version the codec speaks.
QString dataObjXMLVersion();

// The opening tag of the document's root element for a version, as read requests announce it.
QByteArray dataObjXMLProtocolTag(const QString &version = dataObjXMLVersion());

// Writes the document for items into out and returns 0. With codes, each record also carries the
// code at its index; a code list of another length returns -1 and writes nothing. Items whose
// record has no known type take their place in the code list but produce no element. An item
// with opt -1 is written without an operation.
int dataObjListToXML(const QList<DataSet> &items, const QList<int> *codes, QByteArray &out);

// Reads a document and appends one item per record element to out, in document order, and one
// code per record to codes when given. Returns -1, appending nothing, for input that is not a
// well-formed document of the spoken version, or that exceeds the reply size limit. Freshly read
// records count as unchanged and not in use; a record without an operation has opt -1, and an
// unreadable result code reads as -1.
int dataObjXMLtoDataObjList(const QByteArray &in, QList<DataSet> &out, QList<int> *codes = nullptr);
