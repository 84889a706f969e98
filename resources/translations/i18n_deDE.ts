<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>This software enables  you to manage ZeloBeam products over the network.</source>
        <translation>Mit dieser Software können Sie ZeloBeam-Produkte über das Netzwerk verwalten.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>CUpgrade</name>
    <message>
        <source>The installer could not be saved.</source>
        <translation>Das Installationsprogramm konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>CUpgradeController</name>
    <message>
        <source>You need to be an administrator of this computer to upgrade ZeloDesk software.</source>
        <translation>Sie benötigen Administratorrechte auf diesem Computer, um die ZeloDesk-Software zu aktualisieren.</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Firmware is up to date.</source>
        <translation>Die Firmware ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Password should have 3~12 characters or digits.</source>
        <translation>Das Passwort muss aus 3–12 Buchstaben oder Ziffern bestehen.</translation>
    </message>
    <message>
        <source>Server Not Found.</source>
        <translation>Server nicht gefunden.</translation>
    </message>
    <message>
        <source>Unknown Reasons.</source>
        <translation>Unbekannte Ursache.</translation>
    </message>
    <message>
        <source>No Settings Password.</source>
        <translation>Kein Einstellungspasswort.</translation>
    </message>
    <message>
        <source>Reboot is needed.</source>
        <translation>Ein Neustart ist erforderlich.</translation>
    </message>
    <message>
        <source>Hotspot mode is disabled when LAN is in use.</source>
        <translation>Der Hotspot-Modus ist deaktiviert, wenn LAN verwendet wird.</translation>
    </message>
    <message>
        <source>Start.</source>
        <translation>Gestartet.</translation>
    </message>
    <message>
        <source>No Internet access.</source>
        <translation>Kein Internetzugang.</translation>
    </message>
    <message>
        <source>Upgrade is available.</source>
        <translation>Update verfügbar.</translation>
    </message>
    <message>
        <source>Upgrade is unavailable.</source>
        <translation>Kein Update verfügbar.</translation>
    </message>
    <message>
        <source>Download is in progress.</source>
        <translation>Download läuft.</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Download abgeschlossen.</translation>
    </message>
    <message>
        <source>Software Update Failed.</source>
        <translation>Software-Update fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Install.</source>
        <translation>Installation.</translation>
    </message>
    <message>
        <source>Reboot.</source>
        <translation>Neustart.</translation>
    </message>
    <message>
        <source>Clear.</source>
        <translation>Bereinigt.</translation>
    </message>
    <message>
        <source>Your software is up-to-date.</source>
        <translation>Ihre Software ist auf dem neuesten Stand.</translation>
    </message>
</context>
<context>
    <name>CustomWindow</name>
    <message>
        <source>ZeloBeam Lantern Suite</source>
        <translation>ZeloBeam Lantern Suite</translation>
    </message>
</context>
<context>
    <name>DM</name>
    <message>
        <source>All Devices</source>
        <translation>Alle Geräte</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Nicht zugeordnete Geräte</translation>
    </message>
    <message>
        <source>Group List: </source>
        <translation>Gruppenliste: </translation>
    </message>
    <message>
        <source>Multi Selection</source>
        <translation>Mehrfachauswahl</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Ansicht bearbeiten</translation>
    </message>
    <message>
        <source>Group List:</source>
        <translation>Gruppenliste:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hub List: </source>
        <translation>Hub-Liste: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1

The file is kept as it is. The next change saves a new device database and moves this file aside as:
%2</source>
        <translation>%1

Die Datei bleibt unverändert. Die nächste Änderung speichert eine neue Gerätedatenbank und legt diese Datei beiseite als:
%2</translation>
    </message>
</context>
<context>
    <name>DeviceDiscoveryMenuButton</name>
    <message>
        <source>Discover Devices</source>
        <translation>Geräte suchen</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Konfigurationsdatei erstellen</translation>
    </message>
</context>
<context>
    <name>DeviceListActionsMenu</name>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Spalten ein-/ausblenden</translation>
    </message>
</context>
<context>
    <name>DeviceListUI</name>
    <message>
        <source>Device Manager</source>
        <translation>Geräteverwaltung</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>DeviceMenuButton</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Auto Discover</source>
        <translation>Automatisch suchen</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Konfigurationsdatei erstellen</translation>
    </message>
</context>
<context>
    <name>DeviceSetting</name>
    <message>
        <source>WiFi Client mode</source>
        <translation>WLAN-Client-Modus</translation>
    </message>
    <message>
        <source>HotSpot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>WiFi Off</source>
        <translation>WLAN aus</translation>
    </message>
    <message>
        <source>Miracast Mode</source>
        <translation>Miracast-Modus</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Raumname</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Moderator festlegen</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>App-Version</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Online-Update</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Build-Version</translation>
    </message>
    <message>
        <source>Software Edition</source>
        <translation>Software-Edition</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Online-Benutzer</translation>
    </message>
    <message>
        <source>Terminate Session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi and Bluetooth Features</source>
        <translation>WLAN- und Bluetooth-Funktionen aktivieren</translation>
    </message>
    <message>
        <source>WiFi Mode</source>
        <translation>WLAN-Modus</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>WLAN konfigurieren</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WiFi IP</source>
        <translation>WLAN-IP</translation>
    </message>
    <message>
        <source>Network Routing</source>
        <translation>Netzwerk-Routing</translation>
    </message>
    <message>
        <source>Wi-Fi SSID</source>
        <translation>WLAN-SSID</translation>
    </message>
    <message>
        <source>Hotspot SSID</source>
        <translation>Hotspot-SSID</translation>
    </message>
    <message>
        <source>Hotspot IP</source>
        <translation>Hotspot-IP</translation>
    </message>
    <message>
        <source>LAN IP</source>
        <translation>LAN-IP</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WLAN-MAC-Adresse</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN-MAC-Adresse</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Ruhemodus-Timer</translation>
    </message>
    <message>
        <source>Do not enter sleep mode</source>
        <translation>Nicht in den Ruhemodus wechseln</translation>
    </message>
    <message>
        <source>Enter sleep mode after idle-timeout</source>
        <translation>Nach Leerlaufzeit in den Ruhemodus wechseln</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Immer an</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Blaulichtfilter</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation>Startbildschirm</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Settings Protection</source>
        <translation>Einstellungsschutz</translation>
    </message>
    <message>
        <source>Set ...</source>
        <translation>Festlegen ...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Forget Password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Bildschirmsperre</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Screen-Cast-Konfiguration</translation>
    </message>
    <message>
        <source>Enable Presentation</source>
        <translation>Präsentation aktivieren</translation>
    </message>
    <message>
        <source>Disable Presentation</source>
        <translation>Präsentation deaktivieren</translation>
    </message>
    <message>
        <source>Enable Google Cast</source>
        <translation>Google Cast aktivieren</translation>
    </message>
    <message>
        <source>Enable AirPlay</source>
        <translation>AirPlay aktivieren</translation>
    </message>
    <message>
        <source>Enable AirPlay Code</source>
        <translation>AirPlay-Code aktivieren</translation>
    </message>
    <message>
        <source>Enable Miracast</source>
        <translation>Miracast aktivieren</translation>
    </message>
    <message>
        <source>Enable Miracast PIN</source>
        <translation>Miracast-PIN aktivieren</translation>
    </message>
    <message>
        <source>PIN Required</source>
        <translation>PIN erforderlich</translation>
    </message>
    <message>
        <source>Require Agreement to Present</source>
        <translation>Zustimmung zum Präsentieren erforderlich</translation>
    </message>
    <message>
        <source>Enable Network Stablility Monitor</source>
        <translation>Überwachung der Netzwerkstabilität aktivieren</translation>
    </message>
    <message>
        <source>Cast Screen Method</source>
        <translation>Screen-Cast-Methode</translation>
    </message>
    <message>
        <source>Google Cast</source>
        <translation>Google Cast</translation>
    </message>
    <message>
        <source>Miracast</source>
        <translation>Miracast</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Automatische Wiedergabe</translation>
    </message>
    <message>
        <source>Signage Setup</source>
        <translation>Signage-Einrichtung</translation>
    </message>
    <message>
        <source>Enable Signage</source>
        <translation>Signage aktivieren</translation>
    </message>
    <message>
        <source>Disable Signage</source>
        <translation>Signage deaktivieren</translation>
    </message>
    <message>
        <source>Auto-Play Setup</source>
        <translation>Einrichtung der automatischen Wiedergabe</translation>
    </message>
    <message>
        <source>Audo-start signage after idle-timeout</source>
        <translation>Signage nach Leerlaufzeit automatisch starten</translation>
    </message>
    <message>
        <source>Audo-start playlist</source>
        <translation>Wiedergabeliste automatisch starten</translation>
    </message>
    <message>
        <source>Show connection info during signage playback</source>
        <translation>Verbindungsinformationen während der Signage-Wiedergabe anzeigen</translation>
    </message>
    <message>
        <source>Auto-play from external storage upon it&apos;s insertion</source>
        <translation>Externen Speicher beim Einstecken automatisch wiedergeben</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Initial user will be connected as</source>
        <translation>Erster Benutzer wird verbunden als</translation>
    </message>
    <message>
        <source>The moderator</source>
        <translation>Moderator</translation>
    </message>
    <message>
        <source>A normal user</source>
        <translation>Normaler Benutzer</translation>
    </message>
    <message>
        <source>Proper moderator credentials are needed to be connected as the moderator.</source>
        <translation>Für die Verbindung als Moderator sind gültige Moderator-Anmeldedaten erforderlich.</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Versch.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Auto Config</source>
        <translation>Automatische Konfiguration</translation>
    </message>
    <message>
        <source>1024 x 768</source>
        <translation>1024 x 768</translation>
    </message>
    <message>
        <source>1280 x 800</source>
        <translation>1280 x 800</translation>
    </message>
    <message>
        <source>1280 x 720 (720p)</source>
        <translation>1280 x 720 (720p)</translation>
    </message>
    <message>
        <source>1920 x 1080 (1080p)</source>
        <translation>1920 x 1080 (1080p)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文 (繁體)</source>
        <translation>中文 (繁體)</translation>
    </message>
    <message>
        <source>中文 (简体)</source>
        <translation>中文 (简体)</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Pу́сский</source>
        <translation>Pу́сский</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Svenska</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Enable HDMI-CEC</source>
        <translation>HDMI-CEC aktivieren</translation>
    </message>
    <message>
        <source>Enable Log Download</source>
        <translation>Protokoll-Download aktivieren</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Enable App Store</source>
        <translation>App Store aktivieren</translation>
    </message>
    <message>
        <source>Enable Home-Screen Settings</source>
        <translation>Startbildschirm-Einstellungen aktivieren</translation>
    </message>
    <message>
        <source>NTP Setting</source>
        <translation>NTP-Einstellung</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Systemzeit</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>NTP-Server</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Log Download</source>
        <translation>Protokoll-Download</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>Gerät neu starten</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>ZeloBeam neu starten</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Täglicher automatischer Neustart</translation>
    </message>
    <message>
        <source>Configure Device</source>
        <translation>Gerät konfigurieren</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Konfigurationsdatei hochladen</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Startbildschirm konfigurieren</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>RFID-Anmeldung festlegen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Signage</source>
        <translation>Signage</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>PIN Code settings</source>
        <translation>PIN-Code-Einstellungen</translation>
    </message>
    <message>
        <source>Secure Connection</source>
        <translation>Sichere Verbindung</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully, </source>
        <translation>Die Konfigurationsdatei wurde erfolgreich hochgeladen, </translation>
    </message>
    <message>
        <source>please wait ...</source>
        <translation>bitte warten ...</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully, </source>
        <translation>Die Passwort-Rücksetzdatei wurde erfolgreich hochgeladen, </translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Ungültiges Dateiformat.</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>Zuletzt wiedergegeben</translation>
    </message>
    <message>
        <source>Not Selected</source>
        <translation>Nicht ausgewählt</translation>
    </message>
</context>
<context>
    <name>DeviceTableBase</name>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Zum Bearbeiten doppelklicken.</translation>
    </message>
    <message>
        <source>Drag Item to left side to change Group.</source>
        <translation>Element nach links ziehen, um die Gruppe zu ändern.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>DeviceTypeSelectDialog</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Startbildschirm-Konfiguration</translation>
    </message>
    <message>
        <source>Multiple device types have been detected. Please specify one device type.</source>
        <translation>Es wurden mehrere Gerätetypen erkannt. Bitte geben Sie einen Gerätetyp an.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
</context>
<context>
    <name>DeviceUI</name>
    <message>
        <source>Add New Device</source>
        <translation>Neues Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Raumname</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Duplicate Device</source>
        <translation>Doppeltes Gerät</translation>
    </message>
    <message>
        <source>The device has been added before as below:</source>
        <translation>Das Gerät wurde bereits wie folgt hinzugefügt:</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Add another one&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Weiteres hinzufügen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Create New Device</source>
        <translation>Neues Gerät erstellen</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Gerät bearbeiten</translation>
    </message>
    <message>
        <source>Duplicate Device Found</source>
        <translation>Doppeltes Gerät gefunden</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>DuplicateListUI</name>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Doppelte Einträge zusammenführen</translation>
    </message>
    <message>
        <source>The following records have conflicting Group info. Please select the one you desire.</source>
        <translation>Die folgenden Einträge enthalten widersprüchliche Gruppeninformationen. Bitte wählen Sie den gewünschten Eintrag aus.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Raumname</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ExportMenuButton</name>
    <message>
        <source>To HTML</source>
        <translation>Als HTML</translation>
    </message>
    <message>
        <source>To CSV</source>
        <translation>Als CSV</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateUI</name>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Raumname</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>On-Premises Update</source>
        <translation>Lokales Update</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selected : &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ausgewählt: &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Online-Update</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle Geräte</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Online-Geräte</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Update the firmware of %1 device(s) now?
The devices restart when the update is installed.</source>
        <translation>Firmware von %1 Gerät(en) jetzt aktualisieren?
Die Geräte starten neu, wenn das Update installiert ist.</translation>
    </message>
    <message>
        <source>No device is checked.</source>
        <translation>Kein Gerät ist ausgewählt.</translation>
    </message>
</context>
<context>
    <name>GenConfigFile</name>
    <message>
        <source>Generate Configuration File</source>
        <translation>Konfigurationsdatei erstellen</translation>
    </message>
    <message>
        <source>1. Which device type are you like to setup?</source>
        <translation>1. Welchen Gerätetyp möchten Sie einrichten?</translation>
    </message>
    <message>
        <source>ZeloArc</source>
        <translation>ZeloArc</translation>
    </message>
    <message>
        <source>ZeloSpan</source>
        <translation>ZeloSpan</translation>
    </message>
    <message>
        <source>ZeloPanel</source>
        <translation>ZeloPanel</translation>
    </message>
    <message>
        <source>ZeloRay</source>
        <translation>ZeloRay</translation>
    </message>
    <message>
        <source>ZeloKite</source>
        <translation>ZeloKite</translation>
    </message>
    <message>
        <source>ZeloLumen</source>
        <translation>ZeloLumen</translation>
    </message>
    <message>
        <source>ZeloQ9</source>
        <translation>ZeloQ9</translation>
    </message>
    <message>
        <source>2. Does your device have Settings Protection enabled?</source>
        <translation>2. Ist auf Ihrem Gerät der Einstellungsschutz aktiviert?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Current Settings Password:</source>
        <translation>Aktuelles Einstellungspasswort:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Edition:</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Bildung</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Unternehmen</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文 (繁體)</source>
        <translation>中文 (繁體)</translation>
    </message>
    <message>
        <source>中文 (简体)</source>
        <translation>中文 (简体)</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Pу́сский</source>
        <translation>Pу́сский</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Svenska</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Clear Settings Password:</source>
        <translation>Einstellungspasswort löschen:</translation>
    </message>
    <message>
        <source>New Settings Password:</source>
        <translation>Neues Einstellungspasswort:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi &amp; Bluetooth:</source>
        <translation>WLAN &amp; Bluetooth aktivieren:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Sicherheit:</translation>
    </message>
    <message>
        <source>WEP/WPA/WPA2</source>
        <translation>WEP/WPA/WPA2</translation>
    </message>
    <message>
        <source>802.1x</source>
        <translation>802.1x</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Identität:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Screen-Cast-Konfiguration</translation>
    </message>
    <message>
        <source>Google Cast:</source>
        <translation>Google Cast:</translation>
    </message>
    <message>
        <source>AirPlay:</source>
        <translation>AirPlay:</translation>
    </message>
    <message>
        <source>AirPlay Code:</source>
        <translation>AirPlay-Code:</translation>
    </message>
    <message>
        <source>Miracast:</source>
        <translation>Miracast:</translation>
    </message>
    <message>
        <source>Miracast PIN:</source>
        <translation>Miracast-PIN:</translation>
    </message>
    <message>
        <source>PIN Required:</source>
        <translation>PIN erforderlich:</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Reporting Service:</source>
        <translation>Berichtsdienst:</translation>
    </message>
    <message>
        <source>Report Period:</source>
        <translation>Berichtsintervall:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>000.000.000.000; </source>
        <translation>000.000.000.000; </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Portnummer:</translation>
    </message>
    <message>
        <source>ZeloSign Cloud</source>
        <translation>ZeloSign Cloud</translation>
    </message>
    <message>
        <source>Cloud Service:</source>
        <translation>Cloud-Dienst:</translation>
    </message>
    <message>
        <source>Default Web Address (URL)</source>
        <translation>Standard-Webadresse (URL)</translation>
    </message>
    <message>
        <source>Web Address (URL):</source>
        <translation>Webadresse (URL):</translation>
    </message>
    <message>
        <source>https://signage-cloud.invalid/</source>
        <translation>https://signage-cloud.invalid/</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>Organisations-ID:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Speichern ...</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>File Saved successfully.</source>
        <translation>Die Datei wurde erfolgreich gespeichert.</translation>
    </message>
</context>
<context>
    <name>GroupActionsMenu</name>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>Mehrfachauswahl</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort by Device Quantity</source>
        <translation>Nach Geräteanzahl sortieren</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Ansicht bearbeiten</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Alle ausgeblendeten einblenden</translation>
    </message>
</context>
<context>
    <name>GroupItemUI</name>
    <message>
        <source>Delete Group.</source>
        <translation>Gruppe löschen.</translation>
    </message>
    <message>
        <source>Edit Group.</source>
        <translation>Gruppe bearbeiten.</translation>
    </message>
</context>
<context>
    <name>GroupUI</name>
    <message>
        <source>Add New Group</source>
        <translation>Neue Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Device Filter</source>
        <translation>Gerätefilter</translation>
    </message>
    <message>
        <source>Devices:</source>
        <translation>Geräte:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Raumname</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle Geräte</translation>
    </message>
    <message>
        <source>Devices of this Hub</source>
        <translation>Geräte dieses Hubs</translation>
    </message>
    <message>
        <source>Devices of other Hubs</source>
        <translation>Geräte anderer Hubs</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Nicht zugeordnete Geräte</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Devices of this Group</source>
        <translation>Geräte dieser Gruppe</translation>
    </message>
    <message>
        <source>Devices of other Groups</source>
        <translation>Geräte anderer Gruppen</translation>
    </message>
    <message>
        <source>Create New Hub</source>
        <translation>Neuen Hub erstellen</translation>
    </message>
    <message>
        <source>Create New Group</source>
        <translation>Neue Gruppe erstellen</translation>
    </message>
    <message>
        <source>Edit Hub</source>
        <translation>Hub bearbeiten</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Gruppe bearbeiten</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Group Name field empty.</source>
        <translation>Das Feld „Gruppenname“ ist leer.</translation>
    </message>
    <message>
        <source>Group already exists.</source>
        <translation>Die Gruppe ist bereits vorhanden.</translation>
    </message>
</context>
<context>
    <name>Group_ComboBoxItemDelegate</name>
    <message>
        <source>Unassigned Devices</source>
        <translation>Nicht zugeordnete Geräte</translation>
    </message>
</context>
<context>
    <name>GroupedDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Group Operations</source>
        <translation>Gruppenvorgänge</translation>
    </message>
    <message>
        <source>Not sent: the settings password was refused.</source>
        <translation>Nicht gesendet: Das Einstellungspasswort wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Not sent: the device cannot be reached.</source>
        <translation>Nicht gesendet: Das Gerät ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>No answer from the device.</source>
        <translation>Keine Antwort vom Gerät.</translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Ungültiges Dateiformat.</translation>
    </message>
</context>
<context>
    <name>InputPassword</name>
    <message>
        <source>Enter Password to Continue</source>
        <translation>Passwort eingeben, um fortzufahren</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Passwörter dürfen nicht leer sein. Erneut versuchen?</translation>
    </message>
</context>
<context>
    <name>LightBoxMessageUI</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LocalUpgradeSelectDialog</name>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Browse&lt;/span&gt;&amp;quot; to select or &lt;span style=&quot; font-weight:600;&quot;&gt;drop&lt;/span&gt; the firmware package here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klicken Sie auf &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Durchsuchen&lt;/span&gt;&amp;quot;, um das Firmware-Paket auszuwählen, oder &lt;span style=&quot; font-weight:600;&quot;&gt;ziehen&lt;/span&gt; Sie es hierher.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Aufgabenname</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package:</source>
        <translation>%1 Gerät(e) werden auf das folgende Firmware-Paket aktualisiert:</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package.</source>
        <translation>%1 Gerät(e) werden auf das folgende Firmware-Paket aktualisiert.</translation>
    </message>
    <message>
        <source>Applicable Model</source>
        <translation>Geeignetes Modell</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Extracting the firmware package...</source>
        <translation>Firmware-Paket wird entpackt...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Update</translation>
    </message>
</context>
<context>
    <name>LogoUploader</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Startbildschirm-Konfiguration</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>(256, 256)</source>
        <translation>(256, 256)</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Öffnen ...</translation>
    </message>
    <message>
        <source>Cropped</source>
        <translation>Zugeschnitten</translation>
    </message>
    <message>
        <source>Full Sized</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Speichern ...</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Bilddatei öffnen</translation>
    </message>
    <message>
        <source>Image formats (*.png *.jpg *.jpeg)</source>
        <translation>Bildformate (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Image file is saved successfully.</source>
        <translation>Die Bilddatei wurde erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>Failed to save the image file.</source>
        <translation>Die Bilddatei konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zelo Screen Relay</source>
        <translation>Zelo Screen Relay</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Getrennt.</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Verbunden.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Logo is uploaded successfully.</source>
        <translation>Das Logo wurde erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Upload Reset Password File</source>
        <translation>Passwort-Rücksetzdatei hochladen</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully.</source>
        <translation>Die Passwort-Rücksetzdatei wurde erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>Upload Reset Password File is not allowed with online users.</source>
        <translation>Das Hochladen der Passwort-Rücksetzdatei ist nicht möglich, während Benutzer online sind.</translation>
    </message>
    <message>
        <source>Failed to upload Password Reset File.</source>
        <translation>Die Passwort-Rücksetzdatei konnte nicht hochgeladen werden.</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Konfigurationsdatei hochladen</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully.</source>
        <translation>Die Konfigurationsdatei wurde erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>Upload Configuration File is not allowed with online users.</source>
        <translation>Das Hochladen der Konfigurationsdatei ist nicht möglich, während Benutzer online sind.</translation>
    </message>
    <message>
        <source>Failed to upload Configuration File.</source>
        <translation>Die Konfigurationsdatei konnte nicht hochgeladen werden.</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Moderator festlegen</translation>
    </message>
    <message>
        <source>Moderators are set successfully.</source>
        <translation>Die Moderatoren wurden erfolgreich festgelegt.</translation>
    </message>
    <message>
        <source>Failed to set moderators.</source>
        <translation>Die Moderatoren konnten nicht festgelegt werden.</translation>
    </message>
    <message>
        <source>Moderator settings are uploaded successfully.</source>
        <translation>Die Moderator-Einstellungen wurden erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>Failed to upload moderator settings.</source>
        <translation>Die Moderator-Einstellungen konnten nicht hochgeladen werden.</translation>
    </message>
    <message>
        <source>Moderator settings are downloaded from the device successfully.</source>
        <translation>Die Moderator-Einstellungen wurden erfolgreich vom Gerät heruntergeladen.</translation>
    </message>
    <message>
        <source>Failed to download moderator settings.</source>
        <translation>Die Moderator-Einstellungen konnten nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Reset successfully.</source>
        <translation>Erfolgreich zurückgesetzt.</translation>
    </message>
    <message>
        <source>Device Name is changed successfully.</source>
        <translation>Der Gerätename wurde erfolgreich geändert.</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>Vollständiges Zurücksetzen</translation>
    </message>
    <message>
        <source>Failed to Full Restart.</source>
        <translation>Vollständiger Neustart fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Quick Reset</source>
        <translation>Schnelles Zurücksetzen</translation>
    </message>
    <message>
        <source>Failed to Quick Restart.</source>
        <translation>Schneller Neustart fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to set Device Name.</source>
        <translation>Der Gerätename konnte nicht festgelegt werden.</translation>
    </message>
    <message>
        <source>Network is configured successfully.</source>
        <translation>Das Netzwerk wurde erfolgreich konfiguriert.</translation>
    </message>
    <message>
        <source>Failed to configure WiFi.</source>
        <translation>WLAN konnte nicht konfiguriert werden.</translation>
    </message>
    <message>
        <source>Configuring WiFi, please wait ...</source>
        <translation>WLAN wird konfiguriert, bitte warten ...</translation>
    </message>
    <message>
        <source>Password is changed successfully.</source>
        <translation>Das Passwort wurde erfolgreich geändert.</translation>
    </message>
    <message>
        <source>Failed to set Password.</source>
        <translation>Das Passwort konnte nicht festgelegt werden.</translation>
    </message>
    <message>
        <source>Password is removed successfully.</source>
        <translation>Das Passwort wurde erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>Failed to remove Password.</source>
        <translation>Das Passwort konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Password already exists.</source>
        <translation>Das Passwort ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Display is configured successfully.</source>
        <translation>Die Anzeige wurde erfolgreich konfiguriert.</translation>
    </message>
    <message>
        <source>Failed to configure Display.</source>
        <translation>Die Anzeige konnte nicht konfiguriert werden.</translation>
    </message>
    <message>
        <source>Configuring Display, please wait ...</source>
        <translation>Anzeige wird konfiguriert, bitte warten ...</translation>
    </message>
    <message>
        <source>Failed to connect to Upgrade Service.</source>
        <translation>Verbindung zum Update-Dienst fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No permission.</source>
        <translation>Keine Berechtigung.</translation>
    </message>
    <message>
        <source>Sorry, something went wrong.</source>
        <translation>Leider ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Action canceled.</source>
        <translation>Vorgang abgebrochen.</translation>
    </message>
    <message>
        <source>Start synchronization.</source>
        <translation>Synchronisierung gestartet.</translation>
    </message>
    <message>
        <source>Synchronization finished.</source>
        <translation>Synchronisierung abgeschlossen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Waiting for network connection...</source>
        <translation>Warten auf Netzwerkverbindung...</translation>
    </message>
    <message>
        <source>Moderator settings are removed successfully.</source>
        <translation>Die Moderator-Einstellungen wurden erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>System is busy.</source>
        <translation>Das System ist ausgelastet.</translation>
    </message>
    <message>
        <source>Open Moderator Settings File</source>
        <translation>Moderator-Einstellungsdatei öffnen</translation>
    </message>
    <message>
        <source>ZeloBeam Moderator Credentials (*.zbmc)</source>
        <translation>ZeloBeam-Moderator-Anmeldedaten (*.zbmc)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Datei lesen</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>Datei erstellen</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Datei kann nicht geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Save Log file</source>
        <translation>Protokolldatei speichern</translation>
    </message>
    <message>
        <source>*.log</source>
        <translation>*.log</translation>
    </message>
    <message>
        <source>Zelo Auto Configuration File (*.xml)</source>
        <translation>Zelo-Autokonfigurationsdatei (*.xml)</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>Binärdatei (*.bin)</translation>
    </message>
    <message>
        <source>Login successfully</source>
        <translation>Anmeldung erfolgreich</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Login timeout, please check the network settings</source>
        <translation>Zeitüberschreitung bei der Anmeldung, bitte überprüfen Sie die Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>Password must be between 8-12 characters, and must contain an uppercase letter (A-Z), a lowercase letter (a-z) and a number (0-9).</source>
        <translation>Das Passwort muss 8–12 Zeichen lang sein und einen Großbuchstaben (A–Z), einen Kleinbuchstaben (a–z) und eine Ziffer (0–9) enthalten.</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Passwörter dürfen nicht leer sein. Erneut versuchen?</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WLAN-MAC-Adresse</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN-MAC-Adresse</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Möchten Sie den Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Failed to sync data with the Backend Server</source>
        <translation>Daten konnten nicht mit dem Backend-Server synchronisiert werden</translation>
    </message>
    <message>
        <source>Change pincode setting is not allowed for online users</source>
        <translation>Das Ändern der PIN-Code-Einstellung ist nicht möglich, während Benutzer online sind</translation>
    </message>
    <message>
        <source>Failed to connect to the Backend Server</source>
        <translation>Verbindung zum Backend-Server fehlgeschlagen</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Authentifizierungsfehler</translation>
    </message>
    <message>
        <source>You must restart the program to apply these changes.</source>
        <translation>Sie müssen das Programm neu starten, damit die Änderungen wirksam werden.</translation>
    </message>
    <message>
        <source>Group Name must NOT contains &quot;|&quot; character</source>
        <translation>Der Gruppenname darf das Zeichen &quot;|&quot; NICHT enthalten</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Zum Bearbeiten klicken</translation>
    </message>
    <message>
        <source>User Name can&apos;t be empty</source>
        <translation>Der Benutzername darf nicht leer sein</translation>
    </message>
    <message>
        <source>IP address is incorrect. Please enter again.</source>
        <translation>Die IP-Adresse ist ungültig. Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>Invalid access</source>
        <translation>Ungültiger Zugriff</translation>
    </message>
    <message>
        <source>You must restart the program and login again</source>
        <translation>Sie müssen das Programm neu starten und sich erneut anmelden</translation>
    </message>
    <message>
        <source>Data Conflict</source>
        <translation>Datenkonflikt</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Wird hochgeladen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>DB-Server aktivieren</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>%1 Zelo. All rights reserved.</source>
        <translation>%1 Zelo. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation>Bitte wählen Sie mindestens einen Tag aus.</translation>
    </message>
    <message>
        <source>Turn-on time should be ahead of turn-off time.</source>
        <translation>Die Einschaltzeit muss vor der Ausschaltzeit liegen.</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Ruhemodus-Timer</translation>
    </message>
    <message>
        <source>DB Server Access Mode</source>
        <translation>DB-Server-Zugriffsmodus</translation>
    </message>
    <message>
        <source>Someone is connecting to the device. Please try again when nobody is online.</source>
        <translation>Jemand ist mit dem Gerät verbunden. Bitte versuchen Sie es erneut, wenn niemand online ist.</translation>
    </message>
    <message>
        <source>Sleep Timer has been set up  successfully.</source>
        <translation>Der Ruhemodus-Timer wurde erfolgreich eingerichtet.</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>Wird ausgeführt.</translation>
    </message>
    <message>
        <source>Device is asleep. Please try again after device is awake.</source>
        <translation>Das Gerät befindet sich im Ruhemodus. Bitte versuchen Sie es erneut, wenn das Gerät aktiv ist.</translation>
    </message>
    <message>
        <source>SSID can&apos;t be empty</source>
        <translation>Die SSID darf nicht leer sein</translation>
    </message>
    <message>
        <source>SSID is too long</source>
        <translation>Die SSID ist zu lang</translation>
    </message>
    <message>
        <source>Password must have at least %1 characters</source>
        <translation>Das Passwort muss mindestens %1 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Try again?</source>
        <translation>Erneut versuchen?</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identität</translation>
    </message>
    <message>
        <source>Password is entered incorrectly three times.</source>
        <translation>Das Passwort wurde dreimal falsch eingegeben.</translation>
    </message>
    <message>
        <source>Configure Protection</source>
        <translation>Schutz konfigurieren</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Schutz deaktivieren</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Schutz aktivieren</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>Lokal behalten</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Slideshow Configuration</source>
        <translation>Diashow-Konfiguration</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 is sleeping</source>
        <translation>%1 befindet sich im Ruhemodus</translation>
    </message>
    <message>
        <source>%1 is online</source>
        <translation>%1 ist online</translation>
    </message>
    <message>
        <source>%1 is offline</source>
        <translation>%1 ist offline</translation>
    </message>
    <message>
        <source>Double click to turn on the display</source>
        <translation>Doppelklicken, um die Anzeige einzuschalten</translation>
    </message>
    <message>
        <source>Double click to turn off the display</source>
        <translation>Doppelklicken, um die Anzeige auszuschalten</translation>
    </message>
    <message>
        <source>Do you want to turn on the display for %1?</source>
        <translation>Möchten Sie die Anzeige für %1 einschalten?</translation>
    </message>
    <message>
        <source>Do you want to turn off the display for %1?</source>
        <translation>Möchten Sie die Anzeige für %1 ausschalten?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Settings Protection Enabled</source>
        <translation>Einstellungsschutz aktiviert</translation>
    </message>
    <message>
        <source>Settings Protection Disabled</source>
        <translation>Einstellungsschutz deaktiviert</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Bildung</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Unternehmen</translation>
    </message>
    <message>
        <source>Your software needs to be upgraded to work with this Zelo device.</source>
        <translation>Ihre Software muss aktualisiert werden, um mit diesem Zelo-Gerät zu funktionieren.</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>WLAN konfigurieren</translation>
    </message>
    <message>
        <source>Please turn on WiFi before configuring</source>
        <translation>Bitte schalten Sie vor der Konfiguration WLAN ein</translation>
    </message>
    <message>
        <source>Turn on WiFi</source>
        <translation>WLAN einschalten</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>WLAN ausschalten</translation>
    </message>
    <message>
        <source>Open Routing Config File</source>
        <translation>Routing-Konfigurationsdatei öffnen</translation>
    </message>
    <message>
        <source>Routing Config File is opened succesfully.</source>
        <translation>Die Routing-Konfigurationsdatei wurde erfolgreich geöffnet.</translation>
    </message>
    <message>
        <source>ZeloBeam Routing Config (*.zbrc)</source>
        <translation>ZeloBeam-Routing-Konfiguration (*.zbrc)</translation>
    </message>
    <message>
        <source>Save Routing Config File</source>
        <translation>Routing-Konfigurationsdatei speichern</translation>
    </message>
    <message>
        <source>Routing status retrieving...</source>
        <translation>Routing-Status wird abgerufen...</translation>
    </message>
    <message>
        <source>Routing status retrieve failed.</source>
        <translation>Routing-Status konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Failed to load from device.</source>
        <translation>Laden vom Gerät fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to restore device default.</source>
        <translation>Gerätestandard konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Upload Failed.</source>
        <translation>Hochladen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Upload Routing Config File</source>
        <translation>Routing-Konfigurationsdatei hochladen</translation>
    </message>
    <message>
        <source>Group Options Menu</source>
        <translation>Gruppenoptionsmenü</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Ruhemodus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>%1 Groups Selected</source>
        <translation>%1 Gruppen ausgewählt</translation>
    </message>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Zum Bearbeiten doppelklicken.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Alle ausgeblendeten einblenden</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>Discard Duplicate Devices</source>
        <translation>Doppelte Geräte verwerfen</translation>
    </message>
    <message>
        <source>No duplicate device found</source>
        <translation>Kein doppeltes Gerät gefunden</translation>
    </message>
    <message>
        <source>%1 duplicate device(s) found</source>
        <translation>%1 doppelte(s) Gerät(e) gefunden</translation>
    </message>
    <message>
        <source>Push Firmware</source>
        <translation>Firmware übertragen</translation>
    </message>
    <message>
        <source>Keeping the temporary files will eliminate the need to extract this firmware package again. Do you want to keep them?</source>
        <translation>Wenn Sie die temporären Dateien behalten, muss dieses Firmware-Paket nicht erneut entpackt werden. Möchten Sie sie behalten?</translation>
    </message>
    <message>
        <source>Are you sure to cancel the firmware update?
Cancellation will not affect any in-progress updates.</source>
        <translation>Möchten Sie das Firmware-Update wirklich abbrechen?
Der Abbruch wirkt sich nicht auf bereits laufende Updates aus.</translation>
    </message>
    <message>
        <source>Zelo Upgrade Package (*.zpkg)</source>
        <translation>Zelo-Update-Paket (*.zpkg)</translation>
    </message>
    <message>
        <source>Exceeded maximum 1000 quantity of updating devices, please try again.</source>
        <translation>Die maximale Anzahl von 1000 zu aktualisierenden Geräten wurde überschritten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The selected file is an invalid firmware package. Please select again.</source>
        <translation>Die ausgewählte Datei ist kein gültiges Firmware-Paket. Bitte wählen Sie erneut.</translation>
    </message>
    <message>
        <source>Updating %1 device(s) to version %2</source>
        <translation>%1 Gerät(e) werden auf Version %2 aktualisiert</translation>
    </message>
    <message>
        <source>%1 device(s) are updated successfully.</source>
        <translation>%1 Gerät(e) wurden erfolgreich aktualisiert.</translation>
    </message>
    <message>
        <source>Verifying the firmware package.</source>
        <translation>Firmware-Paket wird überprüft.</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Firmware-Update wird ausgeführt...</translation>
    </message>
    <message>
        <source>Firmware update completed successfully.</source>
        <translation>Das Firmware-Update wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Das Firmware-Update ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The firmware package is incompatible with the device.</source>
        <translation>Das Firmware-Paket ist mit dem Gerät nicht kompatibel.</translation>
    </message>
    <message>
        <source>Failed to connect to device.</source>
        <translation>Verbindung zum Gerät fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The firmware package is corrupted or invalid.</source>
        <translation>Das Firmware-Paket ist beschädigt oder ungültig.</translation>
    </message>
    <message>
        <source>Failed to start firmware update.</source>
        <translation>Das Firmware-Update konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Failed to cancel firmware update.</source>
        <translation>Das Firmware-Update konnte nicht abgebrochen werden.</translation>
    </message>
    <message>
        <source>Failed to complete firmware update.</source>
        <translation>Das Firmware-Update konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Verbleibend</translation>
    </message>
    <message>
        <source>Failed to write to your computer storage.</source>
        <translation>Fehler beim Schreiben auf den Speicher Ihres Computers.</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Nicht genügend Speicherplatz.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Does your device have Settings Lock Enabled?</source>
        <translation>Ist auf Ihrem Gerät die Einstellungssperre aktiviert?</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Hub List</source>
        <translation>Hub-Liste</translation>
    </message>
    <message>
        <source>ZP Live Session</source>
        <translation>ZP Live-Sitzung</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>Please select a source to start ZP Live Session</source>
        <translation>Bitte wählen Sie eine Quelle aus, um die ZP Live-Sitzung zu starten</translation>
    </message>
    <message>
        <source>Data on Fleet Console and the devices indicates conflicting Hub configuration.</source>
        <translation>Die Daten in Fleet Console und auf den Geräten weisen auf eine widersprüchliche Hub-Konfiguration hin.</translation>
    </message>
    <message>
        <source>Failed to start Session</source>
        <translation>Die Sitzung konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Failed to stop Session</source>
        <translation>Die Sitzung konnte nicht beendet werden</translation>
    </message>
    <message>
        <source>Failed to update Hub</source>
        <translation>Der Hub konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Double click to set Moderator</source>
        <translation>Doppelklicken, um den Moderator festzulegen</translation>
    </message>
    <message>
        <source>Double click to set source of ZP Live Session</source>
        <translation>Doppelklicken, um die Quelle der ZP Live-Sitzung festzulegen</translation>
    </message>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Doppelte Einträge zusammenführen</translation>
    </message>
    <message>
        <source>%1 duplicated record(s) are found, Do you want to merge them?</source>
        <translation>%1 doppelte(r) Eintrag/Einträge gefunden. Möchten Sie sie zusammenführen?</translation>
    </message>
    <message>
        <source>No duplicated record(s) are found.</source>
        <translation>Keine doppelten Einträge gefunden.</translation>
    </message>
    <message>
        <source>Duplicated record(s) are merged successfully.</source>
        <translation>Doppelte Einträge wurden erfolgreich zusammengeführt.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Invalid Organization ID</source>
        <translation>Ungültige Organisations-ID</translation>
    </message>
    <message>
        <source>Password must be between 4 to 12 characters, and contain letters, numbers or symbols.</source>
        <translation>Das Passwort muss 4 bis 12 Zeichen lang sein und Buchstaben, Ziffern oder Sonderzeichen enthalten.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Online-Benutzer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Device is added successfully</source>
        <translation>Das Gerät wurde erfolgreich hinzugefügt</translation>
    </message>
    <message>
        <source>Device is replaced successfully</source>
        <translation>Das Gerät wurde erfolgreich ersetzt</translation>
    </message>
    <message>
        <source>Not enough space in device storage</source>
        <translation>Nicht genügend Speicherplatz auf dem Gerät</translation>
    </message>
    <message>
        <source>Failed to add device</source>
        <translation>Das Gerät konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Failed to replace device</source>
        <translation>Das Gerät konnte nicht ersetzt werden</translation>
    </message>
    <message>
        <source>In-use : %1 User(s)</source>
        <translation>In Verwendung: %1 Benutzer</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Please use ZeloSign Cloud to manage signage features of this device.</source>
        <translation>Bitte verwenden Sie ZeloSign Cloud, um die Signage-Funktionen dieses Geräts zu verwalten.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Firmware update is in progress. Please wait for its completion.</source>
        <translation>Ein Firmware-Update wird ausgeführt. Bitte warten Sie, bis es abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>ZeloBeam neu starten</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Täglicher automatischer Neustart</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Failed to load file</source>
        <translation>Die Datei konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>Die Datei wurde erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Zelo Fleet Console Device List (*.xml)</source>
        <translation>Zelo Fleet Console-Geräteliste (*.xml)</translation>
    </message>
    <message>
        <source>Import Device List</source>
        <translation>Geräteliste importieren</translation>
    </message>
    <message>
        <source>Export Device List</source>
        <translation>Geräteliste exportieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>%1 device(s) are imported successfully.</source>
        <translation>%1 Gerät(e) wurden erfolgreich importiert.</translation>
    </message>
    <message>
        <source>%1 device(s) are skipped due to duplications.</source>
        <translation>%1 Gerät(e) wurden wegen Duplikaten übersprungen.</translation>
    </message>
    <message>
        <source>Failed to import existing devices.</source>
        <translation>Vorhandene Geräte konnten nicht importiert werden.</translation>
    </message>
    <message>
        <source>Failed to import due to errors in the device file.</source>
        <translation>Import aufgrund von Fehlern in der Gerätedatei fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1 device(s) are exported successfully.</source>
        <translation>%1 Gerät(e) wurden erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Blaulichtfilter</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Startbildschirm konfigurieren</translation>
    </message>
    <message>
        <source>Configure Background</source>
        <translation>Hintergrund konfigurieren</translation>
    </message>
    <message>
        <source>Home Screen Configuration</source>
        <translation>Startbildschirm-Konfiguration</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Background images: upload in progress</source>
        <translation>Hintergrundbilder: Hochladen läuft</translation>
    </message>
    <message>
        <source>Wound you like to cancel the upload?</source>
        <translation>Möchten Sie das Hochladen abbrechen?</translation>
    </message>
    <message>
        <source>If you want to apply another settings, please wait util the current upload is done.</source>
        <translation>Wenn Sie andere Einstellungen übernehmen möchten, warten Sie bitte, bis das aktuelle Hochladen abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Wound you like to cancel current upload and make a new settings?</source>
        <translation>Möchten Sie das aktuelle Hochladen abbrechen und neue Einstellungen vornehmen?</translation>
    </message>
    <message>
        <source>Please enter password to get more Signage information</source>
        <translation>Bitte geben Sie das Passwort ein, um weitere Signage-Informationen abzurufen</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mehr...</translation>
    </message>
    <message>
        <source>Device is offline.</source>
        <translation>Das Gerät ist offline.</translation>
    </message>
    <message>
        <source>The Device is locked</source>
        <translation>Das Gerät ist gesperrt</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Recommanded dimensions: %1</source>
        <translation>Empfohlene Abmessungen: %1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Please make sure RS232 cable is installed properly between the OPS module and the LCD panel.</source>
        <translation>Bitte stellen Sie sicher, dass das RS232-Kabel zwischen OPS-Modul und LCD-Panel ordnungsgemäß angeschlossen ist.</translation>
    </message>
    <message>
        <source>RFID Login</source>
        <translation>RFID-Anmeldung</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>RFID-Anmeldung festlegen</translation>
    </message>
    <message>
        <source>Duplicate tag ID.</source>
        <translation>Doppelte Tag-ID.</translation>
    </message>
    <message>
        <source>Plug in your RFID reader. If you have installed before please replug in again.</source>
        <translation>Schließen Sie Ihr RFID-Lesegerät an. Falls es bereits installiert war, stecken Sie es bitte erneut ein.</translation>
    </message>
    <message>
        <source>Detecting the RFID reader ...</source>
        <translation>RFID-Lesegerät wird erkannt ...</translation>
    </message>
    <message>
        <source>Following device will be submitted</source>
        <translation>Folgendes Gerät wird übermittelt</translation>
    </message>
    <message>
        <source>The following device already existed</source>
        <translation>Das folgende Gerät ist bereits vorhanden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Download abgeschlossen.</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Laden ...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Speichern ...</translation>
    </message>
    <message>
        <source>%1 record(s) are imported successfully.</source>
        <translation>%1 Eintrag/Einträge wurden erfolgreich importiert.</translation>
    </message>
    <message>
        <source>%1 record(s) are skipped due to duplications.</source>
        <translation>%1 Eintrag/Einträge wurden wegen Duplikaten übersprungen.</translation>
    </message>
    <message>
        <source>No available records found.</source>
        <translation>Keine verfügbaren Einträge gefunden.</translation>
    </message>
    <message>
        <source>This would replace all current lists and be unable to recover. Are you sure to continue?</source>
        <translation>Dadurch werden alle aktuellen Listen ersetzt und können nicht wiederhergestellt werden. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Are you sure to remove all current RFID login list?</source>
        <translation>Möchten Sie wirklich die gesamte aktuelle RFID-Anmeldeliste entfernen?</translation>
    </message>
    <message>
        <source>Are you sure to clear all RFID data and reader(s) from all devices?</source>
        <translation>Möchten Sie wirklich alle RFID-Daten und Lesegeräte von allen Geräten löschen?</translation>
    </message>
    <message>
        <source>Please add the RFID reader.</source>
        <translation>Bitte fügen Sie das RFID-Lesegerät hinzu.</translation>
    </message>
    <message>
        <source>Update to device</source>
        <translation>Auf Gerät aktualisieren</translation>
    </message>
    <message>
        <source>Failed to export the RFID login list.</source>
        <translation>Die RFID-Anmeldeliste konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Failed to remove the RFID login list.</source>
        <translation>Die RFID-Anmeldeliste konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Failed to clear device(s).</source>
        <translation>Gerät(e) konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Failed to update device(s).</source>
        <translation>Gerät(e) konnten nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>The RFID tag ID can not be empty.</source>
        <translation>Die RFID-Tag-ID darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The above list is allowed to lock or unlock screen with the RFID Reader.</source>
        <translation>Mit der obigen Liste kann der Bildschirm mit dem RFID-Lesegerät gesperrt oder entsperrt werden.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Ankündigung</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wird wiedergegeben</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Message cannot be empty.</source>
        <translation>Die Nachricht darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>Der Name ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Raumname</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Kein Passwort</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Bildschirmsperre</translation>
    </message>
    <message>
        <source>Room name can not be empty.</source>
        <translation>Der Raumname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Device Name field is empty.</source>
        <translation>Das Feld „Gerätename“ ist leer.</translation>
    </message>
    <message>
        <source>IP Address already exists.</source>
        <translation>Die IP-Adresse ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Configure Screen Lock</source>
        <translation>Bildschirmsperre konfigurieren</translation>
    </message>
    <message>
        <source>Applying sleep timer settings may turn off autoplay, do you want to continue?</source>
        <translation>Durch das Übernehmen der Ruhemodus-Timer-Einstellungen wird möglicherweise die automatische Wiedergabe deaktiviert. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Applying autoplay settings may turn off the sleep timer feature, do you want to continue?</source>
        <translation>Durch das Übernehmen der Einstellungen für die automatische Wiedergabe wird möglicherweise der Ruhemodus-Timer deaktiviert. Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>ModeratorCredentialsUI</name>
    <message>
        <source>Load ...</source>
        <translation>Laden ...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Speichern ...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Vom Gerät laden</translation>
    </message>
    <message>
        <source>Remove (Device Side)</source>
        <translation>Entfernen (auf dem Gerät)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>RFID Login List</source>
        <translation>RFID-Anmeldeliste</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>This device does not support RFID login lists.</source>
        <translation>Dieses Gerät unterstützt keine RFID-Anmeldelisten.</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Hersteller-ID</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>Tag ID</source>
        <translation>Tag-ID</translation>
    </message>
    <message>
        <source>Moderator Credentials</source>
        <translation>Moderator-Anmeldedaten</translation>
    </message>
    <message>
        <source>%1 saved line(s) could not be read; the old lists are kept as .bak files.</source>
        <translation>%1 gespeicherte Zeile(n) konnten nicht gelesen werden; die alten Listen bleiben als .bak-Dateien erhalten.</translation>
    </message>
    <message>
        <source>Save Moderator Settings</source>
        <translation>Moderator-Einstellungen speichern</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Datei schreiben</translation>
    </message>
    <message>
        <source>Moderator settings are saved successfully.</source>
        <translation>Die Moderator-Einstellungen wurden erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>%1 line(s) could not be read.</source>
        <translation>%1 Zeile(n) konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Moderator settings are opened successfully.</source>
        <translation>Die Moderator-Einstellungen wurden erfolgreich geöffnet.</translation>
    </message>
    <message>
        <source>Commas and line breaks cannot be stored in the list.</source>
        <translation>Kommas und Zeilenumbrüche können in der Liste nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Password should have 4 ~ 24 characters or digits.</source>
        <translation>Das Passwort muss aus 4–24 Buchstaben oder Ziffern bestehen.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Not sent to: %1</source>
        <translation>Nicht gesendet an: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System Preferences</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Portnummer:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset to Default Value.</source>
        <translation>Auf Standardwert zurücksetzen.</translation>
    </message>
    <message>
        <source>Auto IP Correction by Device Discovery</source>
        <translation>Automatische IP-Korrektur durch Gerätesuche</translation>
    </message>
    <message>
        <source>DB Server</source>
        <translation>DB-Server</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>DB-Server aktivieren</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>(Default port : 8080)</source>
        <translation>(Standardport: 8080)</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Als aktueller Benutzer anmelden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>RESTfulReq</name>
    <message>
        <source>The value of %1 cannot contain the character &quot;&amp;&quot;.</source>
        <translation>Der Wert von %1 darf das Zeichen &quot;&amp;&quot; nicht enthalten.</translation>
    </message>
</context>
<context>
    <name>ReportingDevicesDialog</name>
    <message>
        <source>WiFi Client mode</source>
        <translation>WLAN-Client-Modus</translation>
    </message>
    <message>
        <source>HotSpot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>WiFi Off</source>
        <translation>WLAN aus</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Searching for Zelo devices that report to this computer...</source>
        <translation>Es wird nach Zelo-Geräten gesucht, die an diesen Computer berichten...</translation>
    </message>
    <message>
        <source>Note:&quot;Reporting Service&quot; on Zelo devices should be enabled properly.</source>
        <translation>Hinweis: Der „Berichtsdienst“ muss auf den Zelo-Geräten ordnungsgemäß aktiviert sein.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Exportieren ...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>WLAN-MAC-Adresse</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN-MAC-Adresse</translation>
    </message>
    <message>
        <source>WIFI Mode</source>
        <translation>WLAN-Modus</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI IP Address</source>
        <translation>WLAN-IP-Adresse</translation>
    </message>
    <message>
        <source>LAN IP Address</source>
        <translation>LAN-IP-Adresse</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>HTML (*.html)</source>
        <translation>HTML (*.html)</translation>
    </message>
</context>
<context>
    <name>ResetDeviceScheculeSetting</name>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Täglicher automatischer Neustart</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Reboot daily at</source>
        <translation>Täglicher Neustart um</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RfidCredentialsActionsMenu</name>
    <message>
        <source>Import from ...</source>
        <translation>Importieren aus ...</translation>
    </message>
    <message>
        <source>Load from device</source>
        <translation>Vom Gerät laden</translation>
    </message>
    <message>
        <source>Export to ...</source>
        <translation>Exportieren nach ...</translation>
    </message>
    <message>
        <source>Remove login list</source>
        <translation>Anmeldeliste entfernen</translation>
    </message>
    <message>
        <source>Clear device</source>
        <translation>Gerät löschen</translation>
    </message>
</context>
<context>
    <name>RfidReaderActionsButton</name>
    <message>
        <source>RFID Readers </source>
        <translation>RFID-Lesegeräte </translation>
    </message>
    <message>
        <source>New RFID Reader</source>
        <translation>Neues RFID-Lesegerät</translation>
    </message>
</context>
<context>
    <name>RoutingTableConfig</name>
    <message>
        <source>Network Routing</source>
        <translation>Netzwerk-Routing</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Laden ...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Speichern ...</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Vom Gerät laden</translation>
    </message>
    <message>
        <source>Restore Device Default</source>
        <translation>Gerätestandard wiederherstellen</translation>
    </message>
    <message>
        <source>Remove Rules</source>
        <translation>Regeln entfernen</translation>
    </message>
    <message>
        <source>Add Rules</source>
        <translation>Regeln hinzufügen</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>System Console Output</source>
        <translation>Systemkonsolenausgabe</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Datei schreiben</translation>
    </message>
    <message>
        <source>Routing Config File is saved successfully.</source>
        <translation>Die Routing-Konfigurationsdatei wurde erfolgreich gespeichert.</translation>
    </message>
</context>
<context>
    <name>SetPassword</name>
    <message>
        <source>Set Password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Altes Passwort</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SetSettingsProtection</name>
    <message>
        <source>Settings Protection</source>
        <translation>Einstellungsschutz</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Schutz deaktivieren</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Schutz aktivieren</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>QFrame#frame_all {
	background-color: #e8e8e8;
	border-radius: 6px;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 6px 8px;
}
QPushButton:disabled {
	color: #8a8a8a;
}</source>
        <translation>QFrame#frame_all {
	background-color: #e8e8e8;
	border-radius: 6px;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 6px 8px;
}
QPushButton:disabled {
	color: #8a8a8a;
}</translation>
    </message>
    <message>
        <source>Home Screen Config</source>
        <translation>Startbildschirm-Konfiguration</translation>
    </message>
    <message>
        <source>Show Global Status</source>
        <translation>Globalen Status anzeigen</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle Geräte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unassigned Device</source>
        <translation>Nicht zugeordnetes Gerät</translation>
    </message>
    <message>
        <source>Group List</source>
        <translation>Gruppenliste</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Shown in full screen</source>
        <translation>Im Vollbild angezeigt</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>Vorladen</translation>
    </message>
    <message>
        <source>Video 1: Product Introduction</source>
        <translation>Video 1: Produktvorstellung</translation>
    </message>
    <message>
        <source>Video 2: Setup Guide</source>
        <translation>Video 2: Einrichtungsanleitung</translation>
    </message>
    <message>
        <source>Picture 1: Overview</source>
        <translation>Bild 1: Überblick</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Picture 2: First time using ZeloARC </source>
        <translation>Bild 2: Erste Verwendung von ZeloARC </translation>
    </message>
    <message>
        <source>Picture 3: Joining the meeting</source>
        <translation>Bild 3: Teilnahme an der Besprechung</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Videostream</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Name / URL</source>
        <translation>Name / URL</translation>
    </message>
    <message>
        <source> Duration </source>
        <translation> Dauer </translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Dateien öffnen</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</source>
        <translation>Unterstützte Dateiformate (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Couldn&apos;t open index.xml</source>
        <translation>index.xml konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Copying File</source>
        <translation>Datei wird kopiert</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>File Transfer Progress</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Erfolgreich:</translation>
    </message>
    <message>
        <source>Fail:</source>
        <translation>Fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Cancel:</source>
        <translation>Abgebrochen:</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Device Discovery</source>
        <translation>Gerätesuche</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Ankündigung</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>VerInfo</source>
        <translation>VerInfo</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <source>There&apos;s a new version of this app available.</source>
        <translation>Eine neue Version dieser App ist verfügbar.</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>A newer version of ZeloDesk is available:</source>
        <translation>Eine neuere Version von ZeloDesk ist verfügbar:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>is downloaded.</source>
        <translation>wurde heruntergeladen.</translation>
    </message>
    <message>
        <source>Click on Install to install this new software.</source>
        <translation>Klicken Sie auf „Installieren“, um die neue Software zu installieren.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Installation will stop your current ZDK. Do you want to continue?</source>
        <translation>Die Installation beendet Ihr aktuelles ZDK. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the software upgrade?</source>
        <translation>Möchten Sie das Software-Update wirklich abbrechen?</translation>
    </message>
</context>
<context>
    <name>UploadConfigConfirm</name>
    <message>
        <source>Forget Password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Please contact the manufacturer for a password reset file (ZeloPasswordReset.bin).</source>
        <translation>Bitte wenden Sie sich an den Hersteller, um eine Passwort-Rücksetzdatei (ZeloPasswordReset.bin) zu erhalten.</translation>
    </message>
    <message>
        <source>Click the Reset button below to upload the ZeloPasswordReset.bin file to reset the password.</source>
        <translation>Klicken Sie unten auf „Zurücksetzen“, um die Datei ZeloPasswordReset.bin hochzuladen und das Passwort zurückzusetzen.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domäne</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Berechtigung</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Geräteverwaltung</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>DB Server data access</source>
        <translation>DB-Server-Datenzugriff</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Exklusiv</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Öffentlich</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToIndependentUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>WLAN konfigurieren</translation>
    </message>
    <message>
        <source>QLineEdit {
	border: 1px solid #BBBBDF;
}
QLineEdit:focus {
	border: 1px solid gray;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 4px 12px;
}</source>
        <translation>QLineEdit {
	border: 1px solid #BBBBDF;
}
QLineEdit:focus {
	border: 1px solid gray;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 4px 12px;
}</translation>
    </message>
    <message>
        <source>Enable WiFi Hotspot</source>
        <translation>WLAN-Hotspot aktivieren</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>LAN-WLAN-Hotspot-Routing aktivieren</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Mit WLAN verbinden</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identität</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>WLAN konfigurieren</translation>
    </message>
    <message>
        <source>QLineEdit {
	border: 1px solid #BBBBDF;
}
QLineEdit:focus {
	border: 1px solid gray;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 4px 12px;
}</source>
        <translation>QLineEdit {
	border: 1px solid #BBBBDF;
}
QLineEdit:focus {
	border: 1px solid gray;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 4px 12px;
}</translation>
    </message>
    <message>
        <source>Miracast Mode</source>
        <translation>Miracast-Modus</translation>
    </message>
    <message>
        <source>Enable WiFi Hotspot</source>
        <translation>WLAN-Hotspot aktivieren</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>LAN-WLAN-Hotspot-Routing aktivieren</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Mit WLAN verbinden</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identität</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Use Hotspot if connection fails</source>
        <translation>Hotspot verwenden, wenn die Verbindung fehlschlägt</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>WLAN ausschalten</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Do you want to exit this program?
</source>
        <translation>Möchten Sie dieses Programm beenden?
</translation>
    </message>
</context>
<context>
    <name>ZpAlertConfigDialog</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>Von rechts nach links</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>Von links nach rechts</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>0/512</source>
        <translation>0/512</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ZpAlertUI</name>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Raumname</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Some saved announcements could not be read. Saving keeps a copy of the file.</source>
        <translation>Einige gespeicherte Ankündigungen konnten nicht gelesen werden. Beim Speichern wird eine Kopie der Datei behalten.</translation>
    </message>
</context>
<context>
    <name>ZpLiveHubDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>Master Unit</source>
        <translation>Haupteinheit</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Raumname</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>ZpLiveStartSelection</name>
    <message>
        <source>ZP Live Mirroring</source>
        <translation>ZP Live-Spiegelung</translation>
    </message>
</context>
<context>
    <name>__ModeratorCredentialsUI::_RfidReaderActionsWidget</name>
    <message>
        <source>New RFID Reader</source>
        <translation>Neues RFID-Lesegerät</translation>
    </message>
</context>
<context>
    <name>__MyTableWidget::_ColumnViewHandler</name>
    <message>
        <source>List View</source>
        <translation>Listenansicht</translation>
    </message>
</context>
<context>
    <name>audioconfig</name>
    <message>
        <source>Audio Output</source>
        <translation>Audioausgang</translation>
    </message>
    <message>
        <source>Auto Detection</source>
        <translation>Automatische Erkennung</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>USB Speaker</source>
        <translation>USB-Lautsprecher</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Panel Speaker</source>
        <translation>Panel-Lautsprecher</translation>
    </message>
    <message>
        <source>Bluetooth Speaker</source>
        <translation>Bluetooth-Lautsprecher</translation>
    </message>
    <message>
        <source>Line out</source>
        <translation>Line-Ausgang</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>Audio-Abtastrate</translation>
    </message>
    <message>
        <source>44.1 kHz</source>
        <translation>44.1 kHz</translation>
    </message>
    <message>
        <source>48 kHz</source>
        <translation>48 kHz</translation>
    </message>
</context>
<context>
    <name>deviceidlemode</name>
    <message>
        <source>Sleep Timer</source>
        <translation>Ruhemodus-Timer</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>Einschalten:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>Ausschalten:</translation>
    </message>
</context>
<context>
    <name>homescreenconfig</name>
    <message>
        <source>QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding-top: 6px;
	padding-bottom: 6px;
	padding-left: 8px;
	padding-right: 8px;
}</source>
        <translation>QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding-top: 6px;
	padding-bottom: 6px;
	padding-left: 8px;
	padding-right: 8px;
}</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Raumname</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Besprechungs-ID</translation>
    </message>
    <message>
        <source>OWNCONF</source>
        <translation>OWNCONF</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Native Mirroring Info</source>
        <translation>Native Spiegelungsinfo</translation>
    </message>
    <message>
        <source>Signage Info</source>
        <translation>Signage-Info</translation>
    </message>
    <message>
        <source>How-to Present</source>
        <translation>So präsentieren Sie</translation>
    </message>
    <message>
        <source>Kickstick Dongle</source>
        <translation>Kickstick Dongle</translation>
    </message>
    <message>
        <source>ZeloBeam App</source>
        <translation>ZeloBeam-App</translation>
    </message>
    <message>
        <source>Using web browser</source>
        <translation>Über Webbrowser</translation>
    </message>
    <message>
        <source>Native mirroring</source>
        <translation>Native Spiegelung</translation>
    </message>
    <message>
        <source>OWNCONF Info</source>
        <translation>OWNCONF-Info</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Hintergrundbilder</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>QFrame#frmCustomBG{
color: rgb(255, 255, 255);
}</source>
        <translation>QFrame#frmCustomBG{
color: rgb(255, 255, 255);
}</translation>
    </message>
    <message>
        <source>QTableWidget {
	selection-background-color: #CBE5FF;
	selection-color: black;
	alternate-background-color: #F1F1F1;
}

QTableWidget::item:focus { 
	border: 0px;
	background-color: #CBE5FF;
}</source>
        <translation>QTableWidget {
	selection-background-color: #CBE5FF;
	selection-color: black;
	alternate-background-color: #F1F1F1;
}

QTableWidget::item:focus { 
	border: 0px;
	background-color: #CBE5FF;
}</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>(Recommanded Size: 3840x2160 pixels)</source>
        <translation>(Empfohlene Größe: 3840x2160 Pixel)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>homescreenconfig::homescreenconfig</name>
    <message>
        <source>Open Files</source>
        <translation>Dateien öffnen</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Unterstützte Dateiformate (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
</context>
<context>
    <name>homescreenconfigui</name>
    <message>
        <source>QFrame#frame_all {
	border: 2px solid #4b4b4c;
	border-radius: 6px;
	background-color: rgb(224, 224, 224);
}</source>
        <translation>QFrame#frame_all {
	border: 2px solid #4b4b4c;
	border-radius: 6px;
	background-color: rgb(224, 224, 224);
}</translation>
    </message>
    <message>
        <source>background-color: #828487;
color: white;</source>
        <translation>background-color: #828487;
color: white;</translation>
    </message>
    <message>
        <source>QPushButton {
	padding: 6px 8px;
	border: 2px solid #4b4b4c;
	border-radius: 4px;
	color: #e6e7e8;
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
}
QPushButton:disabled {
	color: #8a8a8a;
}</source>
        <translation>QPushButton {
	padding: 6px 8px;
	border: 2px solid #4b4b4c;
	border-radius: 4px;
	color: #e6e7e8;
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
}
QPushButton:disabled {
	color: #8a8a8a;
}</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>login</name>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Als aktueller Benutzer anmelden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The user name or the password is wrong</source>
        <translation>Der Benutzername oder das Passwort ist falsch</translation>
    </message>
    <message>
        <source>The account is locked</source>
        <translation>Das Konto ist gesperrt</translation>
    </message>
</context>
</TS>
