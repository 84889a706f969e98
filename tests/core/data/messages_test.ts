<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>Messages</name>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Impossible d&apos;ouvrir :
%1</translation>
    </message>
    <message>
        <source>RFID Login Credentials (*.csv)</source>
        <translation>Identifiants RFID (*.csv)</translation>
    </message>
    <message>
        <source>%1 Zelo. All rights reserved.</source>
        <translation>%1 Zelo. Tous droits réservés.</translation>
    </message>
</context>
</TS>
