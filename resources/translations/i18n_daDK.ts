<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en_US">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>This software enables  you to manage ZeloBeam products over the network.</source>
        <translation>Med denne software kan du administrere ZeloBeam-produkter via netværket.</translation>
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
        <translation>Installationsprogrammet kunne ikke gemmes.</translation>
    </message>
</context>
<context>
    <name>CUpgradeController</name>
    <message>
        <source>You need to be an administrator of this computer to upgrade ZeloDesk software.</source>
        <translation>Du skal være administrator på denne computer for at opdatere ZeloDesk-softwaren.</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Firmware is up to date.</source>
        <translation>Firmwaren er opdateret.</translation>
    </message>
    <message>
        <source>Password should have 3~12 characters or digits.</source>
        <translation>Adgangskoden skal bestå af 3-12 bogstaver eller cifre.</translation>
    </message>
    <message>
        <source>Server Not Found.</source>
        <translation>Serveren blev ikke fundet.</translation>
    </message>
    <message>
        <source>Unknown Reasons.</source>
        <translation>Ukendt årsag.</translation>
    </message>
    <message>
        <source>No Settings Password.</source>
        <translation>Ingen adgangskode til indstillinger.</translation>
    </message>
    <message>
        <source>Reboot is needed.</source>
        <translation>Genstart er påkrævet.</translation>
    </message>
    <message>
        <source>Hotspot mode is disabled when LAN is in use.</source>
        <translation>Hotspottilstand er deaktiveret, når LAN er i brug.</translation>
    </message>
    <message>
        <source>Start.</source>
        <translation>Startet.</translation>
    </message>
    <message>
        <source>No Internet access.</source>
        <translation>Ingen internetadgang.</translation>
    </message>
    <message>
        <source>Upgrade is available.</source>
        <translation>Opdatering tilgængelig.</translation>
    </message>
    <message>
        <source>Upgrade is unavailable.</source>
        <translation>Ingen opdatering tilgængelig.</translation>
    </message>
    <message>
        <source>Download is in progress.</source>
        <translation>Download i gang.</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Download fuldført.</translation>
    </message>
    <message>
        <source>Software Update Failed.</source>
        <translation>Softwareopdateringen mislykkedes.</translation>
    </message>
    <message>
        <source>Install.</source>
        <translation>Installation.</translation>
    </message>
    <message>
        <source>Reboot.</source>
        <translation>Genstart.</translation>
    </message>
    <message>
        <source>Clear.</source>
        <translation>Oprydning.</translation>
    </message>
    <message>
        <source>Your software is up-to-date.</source>
        <translation>Din software er opdateret.</translation>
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
        <translation>Alle enheder</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Ikke-tildelte enheder</translation>
    </message>
    <message>
        <source>Group List: </source>
        <translation>Gruppeliste: </translation>
    </message>
    <message>
        <source>Multi Selection</source>
        <translation>Flere valg</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Rediger visning</translation>
    </message>
    <message>
        <source>Group List:</source>
        <translation>Gruppeliste:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Hub List: </source>
        <translation>Hubliste: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>%1

The file is kept as it is. The next change saves a new device database and moves this file aside as:
%2</source>
        <translation>%1

Filen bevares, som den er. Den næste ændring gemmer en ny enhedsdatabase og flytter denne fil til side som:
%2</translation>
    </message>
</context>
<context>
    <name>DeviceDiscoveryMenuButton</name>
    <message>
        <source>Discover Devices</source>
        <translation>Find enheder</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Generer konfigurationsfil</translation>
    </message>
</context>
<context>
    <name>DeviceListActionsMenu</name>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Vis/skjul kolonner</translation>
    </message>
</context>
<context>
    <name>DeviceListUI</name>
    <message>
        <source>Device Manager</source>
        <translation>Enhedshåndtering</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
</context>
<context>
    <name>DeviceMenuButton</name>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Auto Discover</source>
        <translation>Automatisk søgning</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Generer konfigurationsfil</translation>
    </message>
</context>
<context>
    <name>DeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>Enhedsindstillinger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Lokalenavn</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Udgave</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Angiv moderator</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Appversion</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Onlineopdatering</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Buildversion</translation>
    </message>
    <message>
        <source>Software Edition</source>
        <translation>Softwareudgave</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Onlinebrugere</translation>
    </message>
    <message>
        <source>Terminate Session</source>
        <translation>Afslut session</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netværk</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi and Bluetooth Features</source>
        <translation>Aktivér Wi-Fi- og Bluetooth-funktionerne</translation>
    </message>
    <message>
        <source>WiFi Mode</source>
        <translation>Wi-Fi-tilstand</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Konfigurer Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WiFi IP</source>
        <translation>Wi-Fi-IP</translation>
    </message>
    <message>
        <source>Network Routing</source>
        <translation>Netværksrouting</translation>
    </message>
    <message>
        <source>Wi-Fi SSID</source>
        <translation>Wi-Fi-SSID</translation>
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
        <translation>Wi-Fi-MAC-adresse</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN-MAC-adresse</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Skærm</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Dvaletimer</translation>
    </message>
    <message>
        <source>Do not enter sleep mode</source>
        <translation>Gå ikke i dvale</translation>
    </message>
    <message>
        <source>Enter sleep mode after idle-timeout</source>
        <translation>Gå i dvale efter inaktivitet</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Altid tændt</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Blålysfilter</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation>Startskærm</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <source>Settings Protection</source>
        <translation>Indstillingsbeskyttelse</translation>
    </message>
    <message>
        <source>Set ...</source>
        <translation>Angiv...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Forget Password?</source>
        <translation>Glemt adgangskode?</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Skærmlås</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Angiv adgangskode</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Konfiguration af skærmdeling</translation>
    </message>
    <message>
        <source>Enable Presentation</source>
        <translation>Aktivér præsentation</translation>
    </message>
    <message>
        <source>Disable Presentation</source>
        <translation>Deaktiver præsentation</translation>
    </message>
    <message>
        <source>Enable Google Cast</source>
        <translation>Aktivér Google Cast</translation>
    </message>
    <message>
        <source>Enable AirPlay</source>
        <translation>Aktivér AirPlay</translation>
    </message>
    <message>
        <source>Enable AirPlay Code</source>
        <translation>Aktivér AirPlay-kode</translation>
    </message>
    <message>
        <source>Enable Miracast</source>
        <translation>Aktivér Miracast</translation>
    </message>
    <message>
        <source>Enable Miracast PIN</source>
        <translation>Aktivér Miracast-pinkode</translation>
    </message>
    <message>
        <source>PIN Required</source>
        <translation>Pinkode påkrævet</translation>
    </message>
    <message>
        <source>Require Agreement to Present</source>
        <translation>Kræv godkendelse for at præsentere</translation>
    </message>
    <message>
        <source>Enable Network Stablility Monitor</source>
        <translation>Aktivér overvågning af netværksstabilitet</translation>
    </message>
    <message>
        <source>Cast Screen Method</source>
        <translation>Metode til skærmdeling</translation>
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
        <translation>Automatisk afspilning</translation>
    </message>
    <message>
        <source>Signage Setup</source>
        <translation>Opsætning af digital skiltning</translation>
    </message>
    <message>
        <source>Enable Signage</source>
        <translation>Aktivér digital skiltning</translation>
    </message>
    <message>
        <source>Disable Signage</source>
        <translation>Deaktiver digital skiltning</translation>
    </message>
    <message>
        <source>Auto-Play Setup</source>
        <translation>Opsætning af automatisk afspilning</translation>
    </message>
    <message>
        <source>Audo-start signage after idle-timeout</source>
        <translation>Start digital skiltning automatisk efter inaktivitet</translation>
    </message>
    <message>
        <source>Audo-start playlist</source>
        <translation>Start afspilningsliste automatisk</translation>
    </message>
    <message>
        <source>Show connection info during signage playback</source>
        <translation>Vis forbindelsesoplysninger under afspilning af digital skiltning</translation>
    </message>
    <message>
        <source>Auto-play from external storage upon it&apos;s insertion</source>
        <translation>Afspil automatisk fra eksternt lager, når det tilsluttes</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Log på</translation>
    </message>
    <message>
        <source>Initial user will be connected as</source>
        <translation>Første bruger forbindes som</translation>
    </message>
    <message>
        <source>The moderator</source>
        <translation>Moderator</translation>
    </message>
    <message>
        <source>A normal user</source>
        <translation>Almindelig bruger</translation>
    </message>
    <message>
        <source>Proper moderator credentials are needed to be connected as the moderator.</source>
        <translation>Gyldige moderatorlegitimationsoplysninger kræves for at oprette forbindelse som moderator.</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Diverse.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Auto Config</source>
        <translation>Automatisk konfiguration</translation>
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
        <translation>Sprog</translation>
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
        <translation>Tidszone</translation>
    </message>
    <message>
        <source>Enable HDMI-CEC</source>
        <translation>Aktivér HDMI-CEC</translation>
    </message>
    <message>
        <source>Enable Log Download</source>
        <translation>Aktivér download af logfiler</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Enable App Store</source>
        <translation>Aktivér App Store</translation>
    </message>
    <message>
        <source>Enable Home-Screen Settings</source>
        <translation>Aktivér startskærmsindstillinger</translation>
    </message>
    <message>
        <source>NTP Setting</source>
        <translation>NTP-indstilling</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Systemtid</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>NTP-server</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Log Download</source>
        <translation>Download af logfiler</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>Genstart enhed</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>Genstart ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Genstart nu</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Daglig automatisk genstart</translation>
    </message>
    <message>
        <source>Configure Device</source>
        <translation>Konfigurer enhed</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Upload konfigurationsfil</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Konfigurer startskærm</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>Angiv RFID-logon</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Signage</source>
        <translation>Digital skiltning</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Ryd historik</translation>
    </message>
    <message>
        <source>PIN Code settings</source>
        <translation>Pinkodeindstillinger</translation>
    </message>
    <message>
        <source>Secure Connection</source>
        <translation>Sikker forbindelse</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully, </source>
        <translation>Konfigurationsfilen er uploadet, </translation>
    </message>
    <message>
        <source>please wait ...</source>
        <translation>vent venligst...</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully, </source>
        <translation>Filen til nulstilling af adgangskode er uploadet, </translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Forkert filformat.</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>Senest afspillet</translation>
    </message>
    <message>
        <source>Not Selected</source>
        <translation>Ikke valgt</translation>
    </message>
</context>
<context>
    <name>DeviceTableBase</name>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Dobbeltklik for at redigere.</translation>
    </message>
    <message>
        <source>Drag Item to left side to change Group.</source>
        <translation>Træk elementet til venstre for at skifte gruppe.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>DeviceTypeSelectDialog</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Konfiguration af startskærm</translation>
    </message>
    <message>
        <source>Multiple device types have been detected. Please specify one device type.</source>
        <translation>Der er registreret flere enhedstyper. Angiv én enhedstype.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Enhedstype</translation>
    </message>
</context>
<context>
    <name>DeviceUI</name>
    <message>
        <source>Add New Device</source>
        <translation>Tilføj ny enhed</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Lokalenavn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Kontrollerer...</translation>
    </message>
    <message>
        <source>Duplicate Device</source>
        <translation>Dubleret enhed</translation>
    </message>
    <message>
        <source>The device has been added before as below:</source>
        <translation>Enheden er tidligere tilføjet som vist nedenfor:</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Add another one&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Tilføj en til&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Create New Device</source>
        <translation>Opret ny enhed</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Rediger enhed</translation>
    </message>
    <message>
        <source>Duplicate Device Found</source>
        <translation>Dubleret enhed fundet</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
</context>
<context>
    <name>DuplicateListUI</name>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Flet dublerede poster</translation>
    </message>
    <message>
        <source>The following records have conflicting Group info. Please select the one you desire.</source>
        <translation>Følgende poster har modstridende gruppeoplysninger. Vælg den, du ønsker.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Lokalenavn</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Enhedstype</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>ExportMenuButton</name>
    <message>
        <source>To HTML</source>
        <translation>Til HTML</translation>
    </message>
    <message>
        <source>To CSV</source>
        <translation>Til CSV</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateUI</name>
    <message>
        <source>Select All</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Fravælg alle</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Enhedstype</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Lokalenavn</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>On-Premises Update</source>
        <translation>Lokal opdatering</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selected : &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Valgt: &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Onlineopdatering</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle enheder</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Onlineenheder</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Update the firmware of %1 device(s) now?
The devices restart when the update is installed.</source>
        <translation>Opdater firmwaren på %1 enhed(er) nu?
Enhederne genstarter, når opdateringen er installeret.</translation>
    </message>
    <message>
        <source>No device is checked.</source>
        <translation>Ingen enhed er markeret.</translation>
    </message>
</context>
<context>
    <name>GenConfigFile</name>
    <message>
        <source>Generate Configuration File</source>
        <translation>Generer konfigurationsfil</translation>
    </message>
    <message>
        <source>1. Which device type are you like to setup?</source>
        <translation>1. Hvilken enhedstype vil du konfigurere?</translation>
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
        <translation>2. Er indstillingsbeskyttelse aktiveret på din enhed?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Current Settings Password:</source>
        <translation>Nuværende adgangskode til indstillinger:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Udgave:</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Uddannelse</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Virksomhed</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszone:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprog:</translation>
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
        <translation>Ryd adgangskode til indstillinger:</translation>
    </message>
    <message>
        <source>New Settings Password:</source>
        <translation>Ny adgangskode til indstillinger:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Uændret</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi &amp; Bluetooth:</source>
        <translation>Aktivér Wi-Fi &amp; Bluetooth:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiver</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Sikkerhed:</translation>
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
        <translation>Identitet:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Konfiguration af skærmdeling</translation>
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
        <translation>AirPlay-kode:</translation>
    </message>
    <message>
        <source>Miracast:</source>
        <translation>Miracast:</translation>
    </message>
    <message>
        <source>Miracast PIN:</source>
        <translation>Miracast-pinkode:</translation>
    </message>
    <message>
        <source>PIN Required:</source>
        <translation>Pinkode påkrævet:</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Reporting Service:</source>
        <translation>Rapporteringstjeneste:</translation>
    </message>
    <message>
        <source>Report Period:</source>
        <translation>Rapporteringsinterval:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adresse:</translation>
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
        <translation>Cloudtjeneste:</translation>
    </message>
    <message>
        <source>Default Web Address (URL)</source>
        <translation>Standardwebadresse (URL)</translation>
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
        <translation>Organisations-id:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Gem...</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>File Saved successfully.</source>
        <translation>Filen er gemt.</translation>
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
        <translation>Flere valg</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortér</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sortér efter navn</translation>
    </message>
    <message>
        <source>Sort by Device Quantity</source>
        <translation>Sortér efter antal enheder</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listevisning</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Rediger visning</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Vis alle skjulte</translation>
    </message>
</context>
<context>
    <name>GroupItemUI</name>
    <message>
        <source>Delete Group.</source>
        <translation>Slet gruppe.</translation>
    </message>
    <message>
        <source>Edit Group.</source>
        <translation>Rediger gruppe.</translation>
    </message>
</context>
<context>
    <name>GroupUI</name>
    <message>
        <source>Add New Group</source>
        <translation>Tilføj ny gruppe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Device Filter</source>
        <translation>Enhedsfilter</translation>
    </message>
    <message>
        <source>Devices:</source>
        <translation>Enheder:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Lokalenavn</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adresse</translation>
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
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle enheder</translation>
    </message>
    <message>
        <source>Devices of this Hub</source>
        <translation>Enheder i denne hub</translation>
    </message>
    <message>
        <source>Devices of other Hubs</source>
        <translation>Enheder i andre hubs</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Ikke-tildelte enheder</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Devices of this Group</source>
        <translation>Enheder i denne gruppe</translation>
    </message>
    <message>
        <source>Devices of other Groups</source>
        <translation>Enheder i andre grupper</translation>
    </message>
    <message>
        <source>Create New Hub</source>
        <translation>Opret ny hub</translation>
    </message>
    <message>
        <source>Create New Group</source>
        <translation>Opret ny gruppe</translation>
    </message>
    <message>
        <source>Edit Hub</source>
        <translation>Rediger hub</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Rediger gruppe</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Group Name field empty.</source>
        <translation>Feltet Gruppenavn er tomt.</translation>
    </message>
    <message>
        <source>Group already exists.</source>
        <translation>Gruppen findes allerede.</translation>
    </message>
</context>
<context>
    <name>Group_ComboBoxItemDelegate</name>
    <message>
        <source>Unassigned Devices</source>
        <translation>Ikke-tildelte enheder</translation>
    </message>
</context>
<context>
    <name>GroupedDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Group Operations</source>
        <translation>Gruppehandlinger</translation>
    </message>
    <message>
        <source>Not sent: the settings password was refused.</source>
        <translation>Ikke sendt: adgangskoden til indstillinger blev afvist.</translation>
    </message>
    <message>
        <source>Not sent: the device cannot be reached.</source>
        <translation>Ikke sendt: enheden kan ikke nås.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Sender...</translation>
    </message>
    <message>
        <source>No answer from the device.</source>
        <translation>Intet svar fra enheden.</translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Forkert filformat.</translation>
    </message>
</context>
<context>
    <name>InputPassword</name>
    <message>
        <source>Enter Password to Continue</source>
        <translation>Angiv adgangskode for at fortsætte</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Husk</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Adgangskoder må ikke være tomme. Prøv igen?</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>LocalUpgradeSelectDialog</name>
    <message>
        <source>Select File</source>
        <translation>Vælg fil</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Browse&lt;/span&gt;&amp;quot; to select or &lt;span style=&quot; font-weight:600;&quot;&gt;drop&lt;/span&gt; the firmware package here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klik på &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Gennemse&lt;/span&gt;&amp;quot; for at vælge firmwarepakken, eller &lt;span style=&quot; font-weight:600;&quot;&gt;slip&lt;/span&gt; den her.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gennemse</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Opgavenavn</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package:</source>
        <translation>%1 enhed(er) opdateres til følgende firmwarepakke:</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package.</source>
        <translation>%1 enhed(er) opdateres til følgende firmwarepakke.</translation>
    </message>
    <message>
        <source>Applicable Model</source>
        <translation>Kompatibel model</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Filstørrelse</translation>
    </message>
    <message>
        <source>Extracting the firmware package...</source>
        <translation>Udpakker firmwarepakken...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmwareopdatering</translation>
    </message>
</context>
<context>
    <name>LogoUploader</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Konfiguration af startskærm</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Kilde:</translation>
    </message>
    <message>
        <source>(256, 256)</source>
        <translation>(256, 256)</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Åbn...</translation>
    </message>
    <message>
        <source>Cropped</source>
        <translation>Beskåret</translation>
    </message>
    <message>
        <source>Full Sized</source>
        <translation>Fuld størrelse</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Mål:</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Gem...</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Lås billedformat</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Åbn billedfil</translation>
    </message>
    <message>
        <source>Image formats (*.png *.jpg *.jpeg)</source>
        <translation>Billedformater (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Gem billede</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Image file is saved successfully.</source>
        <translation>Billedfilen er gemt.</translation>
    </message>
    <message>
        <source>Failed to save the image file.</source>
        <translation>Billedfilen kunne ikke gemmes.</translation>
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
        <translation>Afslut</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Afslut</translation>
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
        <translation>Afbrudt.</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Forbundet.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Mislykket</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gennemført</translation>
    </message>
    <message>
        <source>Logo is uploaded successfully.</source>
        <translation>Logoet er uploadet.</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Angiv adgangskode</translation>
    </message>
    <message>
        <source>Upload Reset Password File</source>
        <translation>Upload fil til nulstilling af adgangskode</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully.</source>
        <translation>Filen til nulstilling af adgangskode er uploadet.</translation>
    </message>
    <message>
        <source>Upload Reset Password File is not allowed with online users.</source>
        <translation>Filen til nulstilling af adgangskode kan ikke uploades, mens der er brugere online.</translation>
    </message>
    <message>
        <source>Failed to upload Password Reset File.</source>
        <translation>Filen til nulstilling af adgangskode kunne ikke uploades.</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Upload konfigurationsfil</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully.</source>
        <translation>Konfigurationsfilen er uploadet.</translation>
    </message>
    <message>
        <source>Upload Configuration File is not allowed with online users.</source>
        <translation>Konfigurationsfilen kan ikke uploades, mens der er brugere online.</translation>
    </message>
    <message>
        <source>Failed to upload Configuration File.</source>
        <translation>Konfigurationsfilen kunne ikke uploades.</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Angiv moderator</translation>
    </message>
    <message>
        <source>Moderators are set successfully.</source>
        <translation>Moderatorerne er angivet.</translation>
    </message>
    <message>
        <source>Failed to set moderators.</source>
        <translation>Moderatorerne kunne ikke angives.</translation>
    </message>
    <message>
        <source>Moderator settings are uploaded successfully.</source>
        <translation>Moderatorindstillingerne er uploadet.</translation>
    </message>
    <message>
        <source>Failed to upload moderator settings.</source>
        <translation>Moderatorindstillingerne kunne ikke uploades.</translation>
    </message>
    <message>
        <source>Moderator settings are downloaded from the device successfully.</source>
        <translation>Moderatorindstillingerne er downloadet fra enheden.</translation>
    </message>
    <message>
        <source>Failed to download moderator settings.</source>
        <translation>Moderatorindstillingerne kunne ikke downloades.</translation>
    </message>
    <message>
        <source>Reset successfully.</source>
        <translation>Nulstillingen er gennemført.</translation>
    </message>
    <message>
        <source>Device Name is changed successfully.</source>
        <translation>Enhedsnavnet er ændret.</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>Fuld nulstilling</translation>
    </message>
    <message>
        <source>Failed to Full Restart.</source>
        <translation>Fuld genstart mislykkedes.</translation>
    </message>
    <message>
        <source>Quick Reset</source>
        <translation>Hurtig nulstilling</translation>
    </message>
    <message>
        <source>Failed to Quick Restart.</source>
        <translation>Hurtig genstart mislykkedes.</translation>
    </message>
    <message>
        <source>Failed to set Device Name.</source>
        <translation>Enhedsnavnet kunne ikke angives.</translation>
    </message>
    <message>
        <source>Network is configured successfully.</source>
        <translation>Netværket er konfigureret.</translation>
    </message>
    <message>
        <source>Failed to configure WiFi.</source>
        <translation>Wi-Fi kunne ikke konfigureres.</translation>
    </message>
    <message>
        <source>Configuring WiFi, please wait ...</source>
        <translation>Konfigurerer Wi-Fi, vent venligst...</translation>
    </message>
    <message>
        <source>Password is changed successfully.</source>
        <translation>Adgangskoden er ændret.</translation>
    </message>
    <message>
        <source>Failed to set Password.</source>
        <translation>Adgangskoden kunne ikke angives.</translation>
    </message>
    <message>
        <source>Password is removed successfully.</source>
        <translation>Adgangskoden er fjernet.</translation>
    </message>
    <message>
        <source>Failed to remove Password.</source>
        <translation>Adgangskoden kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Password already exists.</source>
        <translation>Adgangskoden findes allerede.</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmwareopdatering</translation>
    </message>
    <message>
        <source>Display is configured successfully.</source>
        <translation>Skærmen er konfigureret.</translation>
    </message>
    <message>
        <source>Failed to configure Display.</source>
        <translation>Skærmen kunne ikke konfigureres.</translation>
    </message>
    <message>
        <source>Configuring Display, please wait ...</source>
        <translation>Konfigurerer skærmen, vent venligst...</translation>
    </message>
    <message>
        <source>Failed to connect to Upgrade Service.</source>
        <translation>Der kunne ikke oprettes forbindelse til opdateringstjenesten.</translation>
    </message>
    <message>
        <source>No permission.</source>
        <translation>Ingen tilladelse.</translation>
    </message>
    <message>
        <source>Sorry, something went wrong.</source>
        <translation>Der opstod desværre en fejl.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Action canceled.</source>
        <translation>Handlingen blev annulleret.</translation>
    </message>
    <message>
        <source>Start synchronization.</source>
        <translation>Synkronisering startet.</translation>
    </message>
    <message>
        <source>Synchronization finished.</source>
        <translation>Synkronisering fuldført.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Waiting for network connection...</source>
        <translation>Venter på netværksforbindelse...</translation>
    </message>
    <message>
        <source>Moderator settings are removed successfully.</source>
        <translation>Moderatorindstillingerne er fjernet.</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match.</source>
        <translation>Adgangskoderne stemmer ikke overens.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>System is busy.</source>
        <translation>Systemet er optaget.</translation>
    </message>
    <message>
        <source>Open Moderator Settings File</source>
        <translation>Åbn fil med moderatorindstillinger</translation>
    </message>
    <message>
        <source>ZeloBeam Moderator Credentials (*.zbmc)</source>
        <translation>ZeloBeam-moderatorlegitimationsoplysninger (*.zbmc)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Læs fil</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>Opret fil</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Filen kan ikke åbnes:
%1</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Filen kan ikke oprettes</translation>
    </message>
    <message>
        <source>Save Log file</source>
        <translation>Gem logfil</translation>
    </message>
    <message>
        <source>*.log</source>
        <translation>*.log</translation>
    </message>
    <message>
        <source>Zelo Auto Configuration File (*.xml)</source>
        <translation>Zelo-fil til automatisk konfiguration (*.xml)</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>Binær fil (*.bin)</translation>
    </message>
    <message>
        <source>Login successfully</source>
        <translation>Logon gennemført</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Logon mislykkedes</translation>
    </message>
    <message>
        <source>Login timeout, please check the network settings</source>
        <translation>Timeout ved logon, kontrollér netværksindstillingerne</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Log på</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Opretter forbindelse</translation>
    </message>
    <message>
        <source>Password must be between 8-12 characters, and must contain an uppercase letter (A-Z), a lowercase letter (a-z) and a number (0-9).</source>
        <translation>Adgangskoden skal være på 8-12 tegn og indeholde et stort bogstav (A-Z), et lille bogstav (a-z) og et tal (0-9).</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Adgangskoder må ikke være tomme. Prøv igen?</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Wi-Fi-MAC-adresse</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN-MAC-adresse</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Er du sikker på, at du vil slette?</translation>
    </message>
    <message>
        <source>Failed to sync data with the Backend Server</source>
        <translation>Data kunne ikke synkroniseres med backend-serveren</translation>
    </message>
    <message>
        <source>Change pincode setting is not allowed for online users</source>
        <translation>Ændring af pinkodeindstillingen er ikke tilladt, mens der er brugere online</translation>
    </message>
    <message>
        <source>Failed to connect to the Backend Server</source>
        <translation>Der kunne ikke oprettes forbindelse til backend-serveren</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Godkendelsesfejl</translation>
    </message>
    <message>
        <source>You must restart the program to apply these changes.</source>
        <translation>Du skal genstarte programmet for at anvende ændringerne.</translation>
    </message>
    <message>
        <source>Group Name must NOT contains &quot;|&quot; character</source>
        <translation>Gruppenavnet må IKKE indeholde tegnet &quot;|&quot;</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Klik for at redigere</translation>
    </message>
    <message>
        <source>User Name can&apos;t be empty</source>
        <translation>Brugernavnet må ikke være tomt</translation>
    </message>
    <message>
        <source>IP address is incorrect. Please enter again.</source>
        <translation>IP-adressen er forkert. Angiv den igen.</translation>
    </message>
    <message>
        <source>Invalid access</source>
        <translation>Ugyldig adgang</translation>
    </message>
    <message>
        <source>You must restart the program and login again</source>
        <translation>Du skal genstarte programmet og logge på igen</translation>
    </message>
    <message>
        <source>Data Conflict</source>
        <translation>Datakonflikt</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Enhedstype</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Afventer</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download mislykkedes</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Uploader</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Opret forbindelse</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>Aktivér DB-server</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>%1 Zelo. All rights reserved.</source>
        <translation>%1 Zelo. Alle rettigheder forbeholdes.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>søn</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>man</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>tir</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ons</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>tor</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>fre</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>lør</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Hver dag</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutter</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation>Vælg mindst én dag.</translation>
    </message>
    <message>
        <source>Turn-on time should be ahead of turn-off time.</source>
        <translation>Tændingstidspunktet skal ligge før slukningstidspunktet.</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Dvaletimer</translation>
    </message>
    <message>
        <source>DB Server Access Mode</source>
        <translation>Adgangstilstand for DB-server</translation>
    </message>
    <message>
        <source>Someone is connecting to the device. Please try again when nobody is online.</source>
        <translation>Nogen opretter forbindelse til enheden. Prøv igen, når ingen er online.</translation>
    </message>
    <message>
        <source>Sleep Timer has been set up  successfully.</source>
        <translation>Dvaletimeren er konfigureret.</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>I gang.</translation>
    </message>
    <message>
        <source>Device is asleep. Please try again after device is awake.</source>
        <translation>Enheden er i dvale. Prøv igen, når enheden er vågen.</translation>
    </message>
    <message>
        <source>SSID can&apos;t be empty</source>
        <translation>SSID må ikke være tomt</translation>
    </message>
    <message>
        <source>SSID is too long</source>
        <translation>SSID er for langt</translation>
    </message>
    <message>
        <source>Password must have at least %1 characters</source>
        <translation>Adgangskoden skal have mindst %1 tegn</translation>
    </message>
    <message>
        <source>Try again?</source>
        <translation>Prøv igen?</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identitet</translation>
    </message>
    <message>
        <source>Password is entered incorrectly three times.</source>
        <translation>Adgangskoden er indtastet forkert tre gange.</translation>
    </message>
    <message>
        <source>Configure Protection</source>
        <translation>Konfigurer beskyttelse</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Deaktiver beskyttelse</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Aktivér beskyttelse</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>Behold lokalt</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Angiv</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Fravælg alle</translation>
    </message>
    <message>
        <source>Slideshow Configuration</source>
        <translation>Konfiguration af diasshow</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiver</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>%1 is sleeping</source>
        <translation>%1 er i dvale</translation>
    </message>
    <message>
        <source>%1 is online</source>
        <translation>%1 er online</translation>
    </message>
    <message>
        <source>%1 is offline</source>
        <translation>%1 er offline</translation>
    </message>
    <message>
        <source>Double click to turn on the display</source>
        <translation>Dobbeltklik for at tænde skærmen</translation>
    </message>
    <message>
        <source>Double click to turn off the display</source>
        <translation>Dobbeltklik for at slukke skærmen</translation>
    </message>
    <message>
        <source>Do you want to turn on the display for %1?</source>
        <translation>Vil du tænde skærmen for %1?</translation>
    </message>
    <message>
        <source>Do you want to turn off the display for %1?</source>
        <translation>Vil du slukke skærmen for %1?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Settings Protection Enabled</source>
        <translation>Indstillingsbeskyttelse aktiveret</translation>
    </message>
    <message>
        <source>Settings Protection Disabled</source>
        <translation>Indstillingsbeskyttelse deaktiveret</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiveret</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiveret</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Uddannelse</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Virksomhed</translation>
    </message>
    <message>
        <source>Your software needs to be upgraded to work with this Zelo device.</source>
        <translation>Din software skal opdateres for at fungere med denne Zelo-enhed.</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Konfigurer Wi-Fi</translation>
    </message>
    <message>
        <source>Please turn on WiFi before configuring</source>
        <translation>Slå Wi-Fi til før konfiguration</translation>
    </message>
    <message>
        <source>Turn on WiFi</source>
        <translation>Slå Wi-Fi til</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Slå Wi-Fi fra</translation>
    </message>
    <message>
        <source>Open Routing Config File</source>
        <translation>Åbn routingkonfigurationsfil</translation>
    </message>
    <message>
        <source>Routing Config File is opened succesfully.</source>
        <translation>Routingkonfigurationsfilen er åbnet.</translation>
    </message>
    <message>
        <source>ZeloBeam Routing Config (*.zbrc)</source>
        <translation>ZeloBeam-routingkonfiguration (*.zbrc)</translation>
    </message>
    <message>
        <source>Save Routing Config File</source>
        <translation>Gem routingkonfigurationsfil</translation>
    </message>
    <message>
        <source>Routing status retrieving...</source>
        <translation>Henter routingstatus...</translation>
    </message>
    <message>
        <source>Routing status retrieve failed.</source>
        <translation>Routingstatus kunne ikke hentes.</translation>
    </message>
    <message>
        <source>Failed to load from device.</source>
        <translation>Indlæsning fra enheden mislykkedes.</translation>
    </message>
    <message>
        <source>Failed to restore device default.</source>
        <translation>Enhedens standardindstillinger kunne ikke gendannes.</translation>
    </message>
    <message>
        <source>Upload Failed.</source>
        <translation>Upload mislykkedes.</translation>
    </message>
    <message>
        <source>Upload Routing Config File</source>
        <translation>Upload routingkonfigurationsfil</translation>
    </message>
    <message>
        <source>Group Options Menu</source>
        <translation>Menu med gruppeindstillinger</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Dvale</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>%1 Groups Selected</source>
        <translation>%1 grupper valgt</translation>
    </message>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Dobbeltklik for at redigere.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Vis alle skjulte</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Understøttes ikke</translation>
    </message>
    <message>
        <source>Discard Duplicate Devices</source>
        <translation>Kassér dublerede enheder</translation>
    </message>
    <message>
        <source>No duplicate device found</source>
        <translation>Ingen dubleret enhed fundet</translation>
    </message>
    <message>
        <source>%1 duplicate device(s) found</source>
        <translation>%1 dubleret/dublerede enhed(er) fundet</translation>
    </message>
    <message>
        <source>Push Firmware</source>
        <translation>Distribuer firmware</translation>
    </message>
    <message>
        <source>Keeping the temporary files will eliminate the need to extract this firmware package again. Do you want to keep them?</source>
        <translation>Hvis du beholder de midlertidige filer, behøver firmwarepakken ikke at blive udpakket igen. Vil du beholde dem?</translation>
    </message>
    <message>
        <source>Are you sure to cancel the firmware update?
Cancellation will not affect any in-progress updates.</source>
        <translation>Er du sikker på, at du vil annullere firmwareopdateringen?
Annulleringen påvirker ikke opdateringer, der allerede er i gang.</translation>
    </message>
    <message>
        <source>Zelo Upgrade Package (*.zpkg)</source>
        <translation>Zelo-opdateringspakke (*.zpkg)</translation>
    </message>
    <message>
        <source>Exceeded maximum 1000 quantity of updating devices, please try again.</source>
        <translation>Det maksimale antal på 1000 enheder til opdatering er overskredet. Prøv igen.</translation>
    </message>
    <message>
        <source>The selected file is an invalid firmware package. Please select again.</source>
        <translation>Den valgte fil er ikke en gyldig firmwarepakke. Vælg igen.</translation>
    </message>
    <message>
        <source>Updating %1 device(s) to version %2</source>
        <translation>Opdaterer %1 enhed(er) til version %2</translation>
    </message>
    <message>
        <source>%1 device(s) are updated successfully.</source>
        <translation>%1 enhed(er) er opdateret.</translation>
    </message>
    <message>
        <source>Verifying the firmware package.</source>
        <translation>Bekræfter firmwarepakken.</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Firmwareopdatering i gang...</translation>
    </message>
    <message>
        <source>Firmware update completed successfully.</source>
        <translation>Firmwareopdateringen er fuldført.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Firmwareopdateringen mislykkedes.</translation>
    </message>
    <message>
        <source>The firmware package is incompatible with the device.</source>
        <translation>Firmwarepakken er ikke kompatibel med enheden.</translation>
    </message>
    <message>
        <source>Failed to connect to device.</source>
        <translation>Der kunne ikke oprettes forbindelse til enheden.</translation>
    </message>
    <message>
        <source>The firmware package is corrupted or invalid.</source>
        <translation>Firmwarepakken er beskadiget eller ugyldig.</translation>
    </message>
    <message>
        <source>Failed to start firmware update.</source>
        <translation>Firmwareopdateringen kunne ikke startes.</translation>
    </message>
    <message>
        <source>Failed to cancel firmware update.</source>
        <translation>Firmwareopdateringen kunne ikke annulleres.</translation>
    </message>
    <message>
        <source>Failed to complete firmware update.</source>
        <translation>Firmwareopdateringen kunne ikke fuldføres.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Opdateret</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Resterende</translation>
    </message>
    <message>
        <source>Failed to write to your computer storage.</source>
        <translation>Der kunne ikke skrives til computerens lager.</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Ikke nok diskplads.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Vent venligst...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykket</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Does your device have Settings Lock Enabled?</source>
        <translation>Er indstillingslås aktiveret på din enhed?</translation>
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
        <translation>Hubliste</translation>
    </message>
    <message>
        <source>ZP Live Session</source>
        <translation>ZP Live-session</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Stop session</translation>
    </message>
    <message>
        <source>Please select a source to start ZP Live Session</source>
        <translation>Vælg en kilde for at starte ZP Live-sessionen</translation>
    </message>
    <message>
        <source>Data on Fleet Console and the devices indicates conflicting Hub configuration.</source>
        <translation>Dataene i Fleet Console og på enhederne viser en modstridende hubkonfiguration.</translation>
    </message>
    <message>
        <source>Failed to start Session</source>
        <translation>Sessionen kunne ikke startes</translation>
    </message>
    <message>
        <source>Failed to stop Session</source>
        <translation>Sessionen kunne ikke stoppes</translation>
    </message>
    <message>
        <source>Failed to update Hub</source>
        <translation>Hubben kunne ikke opdateres</translation>
    </message>
    <message>
        <source>Double click to set Moderator</source>
        <translation>Dobbeltklik for at angive moderator</translation>
    </message>
    <message>
        <source>Double click to set source of ZP Live Session</source>
        <translation>Dobbeltklik for at angive kilde til ZP Live-sessionen</translation>
    </message>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Flet dublerede poster</translation>
    </message>
    <message>
        <source>%1 duplicated record(s) are found, Do you want to merge them?</source>
        <translation>%1 dubleret/dublerede post(er) fundet. Vil du flette dem?</translation>
    </message>
    <message>
        <source>No duplicated record(s) are found.</source>
        <translation>Ingen dublerede poster fundet.</translation>
    </message>
    <message>
        <source>Duplicated record(s) are merged successfully.</source>
        <translation>De dublerede poster er flettet.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Flet</translation>
    </message>
    <message>
        <source>Invalid Organization ID</source>
        <translation>Ugyldigt organisations-id</translation>
    </message>
    <message>
        <source>Password must be between 4 to 12 characters, and contain letters, numbers or symbols.</source>
        <translation>Adgangskoden skal være på 4-12 tegn og indeholde bogstaver, tal eller symboler.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Onlinebrugere</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivitet</translation>
    </message>
    <message>
        <source>Device is added successfully</source>
        <translation>Enheden er tilføjet</translation>
    </message>
    <message>
        <source>Device is replaced successfully</source>
        <translation>Enheden er erstattet</translation>
    </message>
    <message>
        <source>Not enough space in device storage</source>
        <translation>Ikke nok plads på enhedens lager</translation>
    </message>
    <message>
        <source>Failed to add device</source>
        <translation>Enheden kunne ikke tilføjes</translation>
    </message>
    <message>
        <source>Failed to replace device</source>
        <translation>Enheden kunne ikke erstattes</translation>
    </message>
    <message>
        <source>In-use : %1 User(s)</source>
        <translation>I brug: %1 bruger(e)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Valgt</translation>
    </message>
    <message>
        <source>Please use ZeloSign Cloud to manage signage features of this device.</source>
        <translation>Brug ZeloSign Cloud til at administrere funktionerne til digital skiltning på denne enhed.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Uændret</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Firmware update is in progress. Please wait for its completion.</source>
        <translation>Der er en firmwareopdatering i gang. Vent, til den er fuldført.</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>Genstart ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Genstart nu</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Daglig automatisk genstart</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>Failed to load file</source>
        <translation>Filen kunne ikke indlæses</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>Filen er gemt.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>Filen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Zelo Fleet Console Device List (*.xml)</source>
        <translation>Zelo Fleet Console-enhedsliste (*.xml)</translation>
    </message>
    <message>
        <source>Import Device List</source>
        <translation>Importér enhedsliste</translation>
    </message>
    <message>
        <source>Export Device List</source>
        <translation>Eksportér enhedsliste</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>%1 device(s) are imported successfully.</source>
        <translation>%1 enhed(er) er importeret.</translation>
    </message>
    <message>
        <source>%1 device(s) are skipped due to duplications.</source>
        <translation>%1 enhed(er) er sprunget over på grund af dubletter.</translation>
    </message>
    <message>
        <source>Failed to import existing devices.</source>
        <translation>De eksisterende enheder kunne ikke importeres.</translation>
    </message>
    <message>
        <source>Failed to import due to errors in the device file.</source>
        <translation>Importen mislykkedes på grund af fejl i enhedsfilen.</translation>
    </message>
    <message>
        <source>%1 device(s) are exported successfully.</source>
        <translation>%1 enhed(er) er eksporteret.</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Blålysfilter</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Konfigurer startskærm</translation>
    </message>
    <message>
        <source>Configure Background</source>
        <translation>Konfigurer baggrund</translation>
    </message>
    <message>
        <source>Home Screen Configuration</source>
        <translation>Konfiguration af startskærm</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkroniser</translation>
    </message>
    <message>
        <source>Background images: upload in progress</source>
        <translation>Baggrundsbilleder: upload i gang</translation>
    </message>
    <message>
        <source>Wound you like to cancel the upload?</source>
        <translation>Vil du annullere uploaden?</translation>
    </message>
    <message>
        <source>If you want to apply another settings, please wait util the current upload is done.</source>
        <translation>Hvis du vil anvende andre indstillinger, skal du vente, til den aktuelle upload er fuldført.</translation>
    </message>
    <message>
        <source>Wound you like to cancel current upload and make a new settings?</source>
        <translation>Vil du annullere den aktuelle upload og foretage nye indstillinger?</translation>
    </message>
    <message>
        <source>Please enter password to get more Signage information</source>
        <translation>Angiv adgangskoden for at få flere oplysninger om digital skiltning</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mere...</translation>
    </message>
    <message>
        <source>Device is offline.</source>
        <translation>Enheden er offline.</translation>
    </message>
    <message>
        <source>The Device is locked</source>
        <translation>Enheden er låst</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås op</translation>
    </message>
    <message>
        <source>Recommanded dimensions: %1</source>
        <translation>Anbefalede dimensioner: %1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmwareopdatering</translation>
    </message>
    <message>
        <source>Please make sure RS232 cable is installed properly between the OPS module and the LCD panel.</source>
        <translation>Sørg for, at RS232-kablet er korrekt tilsluttet mellem OPS-modulet og LCD-panelet.</translation>
    </message>
    <message>
        <source>RFID Login</source>
        <translation>RFID-logon</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>Angiv RFID-logon</translation>
    </message>
    <message>
        <source>Duplicate tag ID.</source>
        <translation>Dubleret tag-id.</translation>
    </message>
    <message>
        <source>Plug in your RFID reader. If you have installed before please replug in again.</source>
        <translation>Tilslut din RFID-læser. Hvis den allerede har været installeret, skal du tage den ud og sætte den i igen.</translation>
    </message>
    <message>
        <source>Detecting the RFID reader ...</source>
        <translation>Registrerer RFID-læseren...</translation>
    </message>
    <message>
        <source>Following device will be submitted</source>
        <translation>Følgende enhed sendes</translation>
    </message>
    <message>
        <source>The following device already existed</source>
        <translation>Følgende enhed findes allerede</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Download fuldført.</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Indlæs...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Gem...</translation>
    </message>
    <message>
        <source>%1 record(s) are imported successfully.</source>
        <translation>%1 post(er) er importeret.</translation>
    </message>
    <message>
        <source>%1 record(s) are skipped due to duplications.</source>
        <translation>%1 post(er) er sprunget over på grund af dubletter.</translation>
    </message>
    <message>
        <source>No available records found.</source>
        <translation>Der blev ikke fundet nogen tilgængelige poster.</translation>
    </message>
    <message>
        <source>This would replace all current lists and be unable to recover. Are you sure to continue?</source>
        <translation>Dette erstatter alle aktuelle lister, og de kan ikke gendannes. Er du sikker på, at du vil fortsætte?</translation>
    </message>
    <message>
        <source>Are you sure to remove all current RFID login list?</source>
        <translation>Er du sikker på, at du vil fjerne hele den aktuelle RFID-logonliste?</translation>
    </message>
    <message>
        <source>Are you sure to clear all RFID data and reader(s) from all devices?</source>
        <translation>Er du sikker på, at du vil rydde alle RFID-data og læsere fra alle enheder?</translation>
    </message>
    <message>
        <source>Please add the RFID reader.</source>
        <translation>Tilføj RFID-læseren.</translation>
    </message>
    <message>
        <source>Update to device</source>
        <translation>Opdater på enheden</translation>
    </message>
    <message>
        <source>Failed to export the RFID login list.</source>
        <translation>RFID-logonlisten kunne ikke eksporteres.</translation>
    </message>
    <message>
        <source>Failed to remove the RFID login list.</source>
        <translation>RFID-logonlisten kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Failed to clear device(s).</source>
        <translation>Enhed(er) kunne ikke ryddes.</translation>
    </message>
    <message>
        <source>Failed to update device(s).</source>
        <translation>Enhed(er) kunne ikke opdateres.</translation>
    </message>
    <message>
        <source>The RFID tag ID can not be empty.</source>
        <translation>RFID-tag-id&apos;et må ikke være tomt.</translation>
    </message>
    <message>
        <source>The above list is allowed to lock or unlock screen with the RFID Reader.</source>
        <translation>Listen ovenfor har tilladelse til at låse eller låse skærmen op med RFID-læseren.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Prøv igen senere.</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Afspiller</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Ikke tilgængelig</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Navnet må ikke være tomt.</translation>
    </message>
    <message>
        <source>Message cannot be empty.</source>
        <translation>Beskeden må ikke være tom.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>Navnet findes allerede.</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Lokalenavn</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Ingen adgangskode</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Skærmlås</translation>
    </message>
    <message>
        <source>Room name can not be empty.</source>
        <translation>Lokalenavnet må ikke være tomt.</translation>
    </message>
    <message>
        <source>Device Name field is empty.</source>
        <translation>Feltet Enhedsnavn er tomt.</translation>
    </message>
    <message>
        <source>IP Address already exists.</source>
        <translation>IP-adressen findes allerede.</translation>
    </message>
    <message>
        <source>Configure Screen Lock</source>
        <translation>Konfigurer skærmlås</translation>
    </message>
    <message>
        <source>Applying sleep timer settings may turn off autoplay, do you want to continue?</source>
        <translation>Hvis du anvender indstillingerne for dvaletimeren, kan automatisk afspilning blive slået fra. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Applying autoplay settings may turn off the sleep timer feature, do you want to continue?</source>
        <translation>Hvis du anvender indstillingerne for automatisk afspilning, kan dvaletimeren blive slået fra. Vil du fortsætte?</translation>
    </message>
</context>
<context>
    <name>ModeratorCredentialsUI</name>
    <message>
        <source>Load ...</source>
        <translation>Indlæs...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Gem...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Indlæs fra enheden</translation>
    </message>
    <message>
        <source>Remove (Device Side)</source>
        <translation>Fjern (på enheden)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>RFID Login List</source>
        <translation>RFID-logonliste</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Indhold:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>This device does not support RFID login lists.</source>
        <translation>Denne enhed understøtter ikke RFID-logonlister.</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Leverandør-id</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-id</translation>
    </message>
    <message>
        <source>Tag ID</source>
        <translation>Tag-id</translation>
    </message>
    <message>
        <source>Moderator Credentials</source>
        <translation>Moderatorlegitimationsoplysninger</translation>
    </message>
    <message>
        <source>%1 saved line(s) could not be read; the old lists are kept as .bak files.</source>
        <translation>%1 gemt(e) linje(r) kunne ikke læses. De gamle lister er bevaret som .bak-filer.</translation>
    </message>
    <message>
        <source>Save Moderator Settings</source>
        <translation>Gem moderatorindstillinger</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Skriv fil</translation>
    </message>
    <message>
        <source>Moderator settings are saved successfully.</source>
        <translation>Moderatorindstillingerne er gemt.</translation>
    </message>
    <message>
        <source>%1 line(s) could not be read.</source>
        <translation>%1 linje(r) kunne ikke læses.</translation>
    </message>
    <message>
        <source>Moderator settings are opened successfully.</source>
        <translation>Moderatorindstillingerne er åbnet.</translation>
    </message>
    <message>
        <source>Commas and line breaks cannot be stored in the list.</source>
        <translation>Kommaer og linjeskift kan ikke gemmes i listen.</translation>
    </message>
    <message>
        <source>Password should have 4 ~ 24 characters or digits.</source>
        <translation>Adgangskoden skal bestå af 4-24 bogstaver eller cifre.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Vil du gemme ændringerne?</translation>
    </message>
    <message>
        <source>Not sent to: %1</source>
        <translation>Ikke sendt til: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System Preferences</source>
        <translation>Systemindstillinger</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Angiv</translation>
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
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Reset to Default Value.</source>
        <translation>Nulstil til standardværdi.</translation>
    </message>
    <message>
        <source>Auto IP Correction by Device Discovery</source>
        <translation>Automatisk IP-korrektion via enhedssøgning</translation>
    </message>
    <message>
        <source>DB Server</source>
        <translation>DB-server</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>Aktivér DB-server</translation>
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
        <translation>Log på som aktuel bruger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>&amp;Nej</translation>
    </message>
</context>
<context>
    <name>RESTfulReq</name>
    <message>
        <source>The value of %1 cannot contain the character &quot;&amp;&quot;.</source>
        <translation>Værdien af %1 må ikke indeholde tegnet &quot;&amp;&quot;.</translation>
    </message>
</context>
<context>
    <name>ReportingDevicesDialog</name>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Searching for Zelo devices that report to this computer...</source>
        <translation>Søger efter Zelo-enheder, der rapporterer til denne computer...</translation>
    </message>
    <message>
        <source>Note:&quot;Reporting Service&quot; on Zelo devices should be enabled properly.</source>
        <translation>Bemærk: &quot;Rapporteringstjeneste&quot; skal være korrekt aktiveret på Zelo-enhederne.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Eksportér...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Wi-Fi-MAC-adresse</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN-MAC-adresse</translation>
    </message>
    <message>
        <source>WIFI Mode</source>
        <translation>Wi-Fi-tilstand</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI IP Address</source>
        <translation>Wi-Fi-IP-adresse</translation>
    </message>
    <message>
        <source>LAN IP Address</source>
        <translation>LAN-IP-adresse</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Tilføjet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>Filen &quot;%1&quot; kan ikke skrives.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Gem som...</translation>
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
        <translation>Daglig automatisk genstart</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>Reboot daily at</source>
        <translation>Genstart dagligt klokken</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>RfidCredentialsActionsMenu</name>
    <message>
        <source>Import from ...</source>
        <translation>Importér fra...</translation>
    </message>
    <message>
        <source>Load from device</source>
        <translation>Indlæs fra enheden</translation>
    </message>
    <message>
        <source>Export to ...</source>
        <translation>Eksportér til...</translation>
    </message>
    <message>
        <source>Remove login list</source>
        <translation>Fjern logonliste</translation>
    </message>
    <message>
        <source>Clear device</source>
        <translation>Ryd enhed</translation>
    </message>
</context>
<context>
    <name>RfidReaderActionsButton</name>
    <message>
        <source>RFID Readers </source>
        <translation>RFID-læsere </translation>
    </message>
    <message>
        <source>New RFID Reader</source>
        <translation>Ny RFID-læser</translation>
    </message>
</context>
<context>
    <name>RoutingTableConfig</name>
    <message>
        <source>Network Routing</source>
        <translation>Netværksrouting</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Indlæs...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Gem...</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Indlæs fra enheden</translation>
    </message>
    <message>
        <source>Restore Device Default</source>
        <translation>Gendan enhedens standardindstillinger</translation>
    </message>
    <message>
        <source>Remove Rules</source>
        <translation>Fjern regler</translation>
    </message>
    <message>
        <source>Add Rules</source>
        <translation>Tilføj regler</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Indhold:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Netmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Grænseflade</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>System Console Output</source>
        <translation>Output fra systemkonsol</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Vil du gemme ændringerne?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Skriv fil</translation>
    </message>
    <message>
        <source>Routing Config File is saved successfully.</source>
        <translation>Routingkonfigurationsfilen er gemt.</translation>
    </message>
</context>
<context>
    <name>SetPassword</name>
    <message>
        <source>Set Password</source>
        <translation>Angiv adgangskode</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Gammel adgangskode</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Ny adgangskode</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Bekræft adgangskode</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Angiv</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>SetSettingsProtection</name>
    <message>
        <source>Settings Protection</source>
        <translation>Indstillingsbeskyttelse</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Deaktiver beskyttelse</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Aktivér beskyttelse</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Ny adgangskode</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Bekræft adgangskode</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Konfiguration af startskærm</translation>
    </message>
    <message>
        <source>Show Global Status</source>
        <translation>Vis global status</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle enheder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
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
        <translation>Ikke-tildelt enhed</translation>
    </message>
    <message>
        <source>Group List</source>
        <translation>Gruppeliste</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planlæg</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Ryd historik</translation>
    </message>
    <message>
        <source>Shown in full screen</source>
        <translation>Vist i fuld skærm</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>Forindlæsning</translation>
    </message>
    <message>
        <source>Video 1: Product Introduction</source>
        <translation>Video 1: Produktintroduktion</translation>
    </message>
    <message>
        <source>Video 2: Setup Guide</source>
        <translation>Video 2: Opsætningsvejledning</translation>
    </message>
    <message>
        <source>Picture 1: Overview</source>
        <translation>Billede 1: Oversigt</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Varighed:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Picture 2: First time using ZeloARC </source>
        <translation>Billede 2: Første gang du bruger ZeloARC </translation>
    </message>
    <message>
        <source>Picture 3: Joining the meeting</source>
        <translation>Billede 3: Deltag i mødet</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Brugerdefineret</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medier</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Videostream</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Name / URL</source>
        <translation>Navn / URL</translation>
    </message>
    <message>
        <source> Duration </source>
        <translation> Varighed </translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkroniser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Åbn filer</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</source>
        <translation>Understøttede filformater (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Couldn&apos;t open index.xml</source>
        <translation>index.xml kunne ikke åbnes</translation>
    </message>
    <message>
        <source>Copying File</source>
        <translation>Kopierer fil</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Enhedstype</translation>
    </message>
    <message>
        <source>File Transfer Progress</source>
        <translation>Overførselsforløb</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>I alt:</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Lykkedes:</translation>
    </message>
    <message>
        <source>Fail:</source>
        <translation>Mislykkedes:</translation>
    </message>
    <message>
        <source>Cancel:</source>
        <translation>Annulleret:</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gennemført</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Mislykket</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Device</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>Device Discovery</source>
        <translation>Enhedssøgning</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmwareopdatering</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Præferencer</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkroniser</translation>
    </message>
    <message>
        <source>VerInfo</source>
        <translation>VerInfo</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Ny version</translation>
    </message>
    <message>
        <source>There&apos;s a new version of this app available.</source>
        <translation>Der findes en ny version af denne app.</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>A newer version of ZeloDesk is available:</source>
        <translation>Der findes en nyere version af ZeloDesk:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>is downloaded.</source>
        <translation>er downloadet.</translation>
    </message>
    <message>
        <source>Click on Install to install this new software.</source>
        <translation>Klik på Installer for at installere den nye software.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Installation will stop your current ZDK. Do you want to continue?</source>
        <translation>Installationen stopper din aktuelle ZDK. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the software upgrade?</source>
        <translation>Er du sikker på, at du vil afbryde softwareopdateringen?</translation>
    </message>
</context>
<context>
    <name>UploadConfigConfirm</name>
    <message>
        <source>Forget Password?</source>
        <translation>Glemt adgangskode?</translation>
    </message>
    <message>
        <source>Please contact the manufacturer for a password reset file (ZeloPasswordReset.bin).</source>
        <translation>Kontakt producenten for at få en fil til nulstilling af adgangskode (ZeloPasswordReset.bin).</translation>
    </message>
    <message>
        <source>Click the Reset button below to upload the ZeloPasswordReset.bin file to reset the password.</source>
        <translation>Klik på knappen Nulstil nedenfor for at uploade filen ZeloPasswordReset.bin og nulstille adgangskoden.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domæne</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Rettighed</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Enhedshåndtering</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Opret forbindelse</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Angiv</translation>
    </message>
    <message>
        <source>DB Server data access</source>
        <translation>Dataadgang til DB-server</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tilstand</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkroniser</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Angiv adgangskode</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Eksklusiv</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToIndependentUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Konfigurer Wi-Fi</translation>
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
        <translation>Aktivér Wi-Fi-hotspot</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>Aktivér routing mellem LAN, Wi-Fi og hotspot</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Opret forbindelse til Wi-Fi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identitet</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Konfigurer Wi-Fi</translation>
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
        <translation>Miracast-tilstand</translation>
    </message>
    <message>
        <source>Enable WiFi Hotspot</source>
        <translation>Aktivér Wi-Fi-hotspot</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>Aktivér routing mellem LAN, Wi-Fi og hotspot</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Opret forbindelse til Wi-Fi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identitet</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Use Hotspot if connection fails</source>
        <translation>Brug hotspot, hvis forbindelsen mislykkes</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Slå Wi-Fi fra</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Do you want to exit this program?
</source>
        <translation>Vil du afslutte programmet?
</translation>
    </message>
</context>
<context>
    <name>ZpAlertConfigDialog</name>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaber</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Skriftstørrelse</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Baggrundsfarve</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighed</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstfarve</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Retning</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>Højre mod venstre</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>Venstre mod højre</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Besked</translation>
    </message>
    <message>
        <source>0/512</source>
        <translation>0/512</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>ZpAlertUI</name>
    <message>
        <source>Select All</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Fravælg alle</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Besked</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Lokalenavn</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivitet</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Some saved announcements could not be read. Saving keeps a copy of the file.</source>
        <translation>Nogle gemte meddelelser kunne ikke læses. Når du gemmer, bevares en kopi af filen.</translation>
    </message>
</context>
<context>
    <name>ZpLiveHubDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Stop session</translation>
    </message>
    <message>
        <source>Master Unit</source>
        <translation>Hovedenhed</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkroniser</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>Spejling</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Lokalenavn</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adresse</translation>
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
        <translation>ZP Live-spejling</translation>
    </message>
</context>
<context>
    <name>__ModeratorCredentialsUI::_RfidReaderActionsWidget</name>
    <message>
        <source>New RFID Reader</source>
        <translation>Ny RFID-læser</translation>
    </message>
</context>
<context>
    <name>__MyTableWidget::_ColumnViewHandler</name>
    <message>
        <source>List View</source>
        <translation>Listevisning</translation>
    </message>
</context>
<context>
    <name>audioconfig</name>
    <message>
        <source>Audio Output</source>
        <translation>Lydudgang</translation>
    </message>
    <message>
        <source>Auto Detection</source>
        <translation>Automatisk registrering</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Brugerdefineret</translation>
    </message>
    <message>
        <source>USB Speaker</source>
        <translation>USB-højttaler</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andre</translation>
    </message>
    <message>
        <source>Panel Speaker</source>
        <translation>Panelhøjttaler</translation>
    </message>
    <message>
        <source>Bluetooth Speaker</source>
        <translation>Bluetooth-højttaler</translation>
    </message>
    <message>
        <source>Line out</source>
        <translation>Linjeudgang</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>Samplingfrekvens for lyd</translation>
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
        <translation>Dvaletimer</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Hver</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>søn</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>man</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>tir</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ons</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>tor</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>fre</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>lør</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>Tænd:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>Sluk:</translation>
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
        <translation>Lokalenavn</translation>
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
        <translation>Møde-id</translation>
    </message>
    <message>
        <source>OWNCONF</source>
        <translation>OWNCONF</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-kode</translation>
    </message>
    <message>
        <source>Native Mirroring Info</source>
        <translation>Info om indbygget spejling</translation>
    </message>
    <message>
        <source>Signage Info</source>
        <translation>Info om digital skiltning</translation>
    </message>
    <message>
        <source>How-to Present</source>
        <translation>Sådan præsenterer du</translation>
    </message>
    <message>
        <source>Kickstick Dongle</source>
        <translation>Kickstick Dongle</translation>
    </message>
    <message>
        <source>ZeloBeam App</source>
        <translation>ZeloBeam-appen</translation>
    </message>
    <message>
        <source>Using web browser</source>
        <translation>Via webbrowser</translation>
    </message>
    <message>
        <source>Native mirroring</source>
        <translation>Indbygget spejling</translation>
    </message>
    <message>
        <source>OWNCONF Info</source>
        <translation>OWNCONF-info</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Baggrundsbilleder</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Brugerdefineret</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ryd alle</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Genindlæs</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Varighed:</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Dag(e)</translation>
    </message>
    <message>
        <source>(Recommanded Size: 3840x2160 pixels)</source>
        <translation>(Anbefalet størrelse: 3840x2160 pixel)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>homescreenconfig::homescreenconfig</name>
    <message>
        <source>Open Files</source>
        <translation>Åbn filer</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Understøttede filformater (*.png *.jpg *.jpeg *.bmp)</translation>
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
        <translation>Genindlæs</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
</context>
<context>
    <name>login</name>
    <message>
        <source>Login</source>
        <translation>Log på</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Log på som aktuel bruger</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>The user name or the password is wrong</source>
        <translation>Brugernavnet eller adgangskoden er forkert</translation>
    </message>
    <message>
        <source>The account is locked</source>
        <translation>Kontoen er låst</translation>
    </message>
</context>
</TS>
