<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>This software enables  you to manage ZeloBeam products over the network.</source>
        <translation>Questo software consente di gestire i prodotti ZeloBeam tramite la rete.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
</context>
<context>
    <name>CUpgrade</name>
    <message>
        <source>The installer could not be saved.</source>
        <translation>Impossibile salvare il programma di installazione.</translation>
    </message>
</context>
<context>
    <name>CUpgradeController</name>
    <message>
        <source>You need to be an administrator of this computer to upgrade ZeloDesk software.</source>
        <translation>Per aggiornare il software ZeloDesk è necessario essere amministratore di questo computer.</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Firmware is up to date.</source>
        <translation>Il firmware è aggiornato.</translation>
    </message>
    <message>
        <source>Password should have 3~12 characters or digits.</source>
        <translation>La password deve contenere da 3 a 12 lettere o cifre.</translation>
    </message>
    <message>
        <source>Server Not Found.</source>
        <translation>Server non trovato.</translation>
    </message>
    <message>
        <source>Unknown Reasons.</source>
        <translation>Motivo sconosciuto.</translation>
    </message>
    <message>
        <source>No Settings Password.</source>
        <translation>Nessuna password delle impostazioni.</translation>
    </message>
    <message>
        <source>Reboot is needed.</source>
        <translation>È necessario il riavvio.</translation>
    </message>
    <message>
        <source>Hotspot mode is disabled when LAN is in use.</source>
        <translation>La modalità hotspot è disattivata quando è in uso la LAN.</translation>
    </message>
    <message>
        <source>Start.</source>
        <translation>Avvio.</translation>
    </message>
    <message>
        <source>No Internet access.</source>
        <translation>Nessun accesso a Internet.</translation>
    </message>
    <message>
        <source>Upgrade is available.</source>
        <translation>Aggiornamento disponibile.</translation>
    </message>
    <message>
        <source>Upgrade is unavailable.</source>
        <translation>Nessun aggiornamento disponibile.</translation>
    </message>
    <message>
        <source>Download is in progress.</source>
        <translation>Download in corso.</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Download completato.</translation>
    </message>
    <message>
        <source>Software Update Failed.</source>
        <translation>Aggiornamento del software non riuscito.</translation>
    </message>
    <message>
        <source>Install.</source>
        <translation>Installazione.</translation>
    </message>
    <message>
        <source>Reboot.</source>
        <translation>Riavvio.</translation>
    </message>
    <message>
        <source>Clear.</source>
        <translation>Pulizia.</translation>
    </message>
    <message>
        <source>Your software is up-to-date.</source>
        <translation>Il software è aggiornato.</translation>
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
        <translation>Tutti i dispositivi</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Dispositivi non assegnati</translation>
    </message>
    <message>
        <source>Group List: </source>
        <translation>Elenco gruppi: </translation>
    </message>
    <message>
        <source>Multi Selection</source>
        <translation>Selezione multipla</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Modifica vista</translation>
    </message>
    <message>
        <source>Group List:</source>
        <translation>Elenco gruppi:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Hub List: </source>
        <translation>Elenco hub: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1

The file is kept as it is. The next change saves a new device database and moves this file aside as:
%2</source>
        <translation>%1

Il file viene mantenuto così com&apos;è. La prossima modifica salva un nuovo database dei dispositivi e sposta questo file come:
%2</translation>
    </message>
</context>
<context>
    <name>DeviceDiscoveryMenuButton</name>
    <message>
        <source>Discover Devices</source>
        <translation>Rileva dispositivi</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Genera file di configurazione</translation>
    </message>
</context>
<context>
    <name>DeviceListActionsMenu</name>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Mostra/nascondi colonne</translation>
    </message>
</context>
<context>
    <name>DeviceListUI</name>
    <message>
        <source>Device Manager</source>
        <translation>Gestione dispositivi</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>DeviceMenuButton</name>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Auto Discover</source>
        <translation>Rilevamento automatico</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Genera file di configurazione</translation>
    </message>
</context>
<context>
    <name>DeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nome sala</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edizione</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Imposta moderatore</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Versione app</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Aggiornamento online</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Versione build</translation>
    </message>
    <message>
        <source>Software Edition</source>
        <translation>Edizione software</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Utenti online</translation>
    </message>
    <message>
        <source>Terminate Session</source>
        <translation>Termina sessione</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi and Bluetooth Features</source>
        <translation>Attiva le funzioni Wi-Fi e Bluetooth</translation>
    </message>
    <message>
        <source>WiFi Mode</source>
        <translation>Modalità Wi-Fi</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Configura Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WiFi IP</source>
        <translation>IP Wi-Fi</translation>
    </message>
    <message>
        <source>Network Routing</source>
        <translation>Routing di rete</translation>
    </message>
    <message>
        <source>Wi-Fi SSID</source>
        <translation>SSID Wi-Fi</translation>
    </message>
    <message>
        <source>Hotspot SSID</source>
        <translation>SSID hotspot</translation>
    </message>
    <message>
        <source>Hotspot IP</source>
        <translation>IP hotspot</translation>
    </message>
    <message>
        <source>LAN IP</source>
        <translation>IP LAN</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Indirizzo MAC Wi-Fi</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>Indirizzo MAC LAN</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Timer di sospensione</translation>
    </message>
    <message>
        <source>Do not enter sleep mode</source>
        <translation>Non entrare in sospensione</translation>
    </message>
    <message>
        <source>Enter sleep mode after idle-timeout</source>
        <translation>Entra in sospensione dopo il timeout di inattività</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Sempre acceso</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Filtro luce blu</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation>Schermata iniziale</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Settings Protection</source>
        <translation>Protezione delle impostazioni</translation>
    </message>
    <message>
        <source>Set ...</source>
        <translation>Imposta...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Forget Password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Blocco schermo</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Configurazione trasmissione schermo</translation>
    </message>
    <message>
        <source>Enable Presentation</source>
        <translation>Attiva presentazione</translation>
    </message>
    <message>
        <source>Disable Presentation</source>
        <translation>Disattiva presentazione</translation>
    </message>
    <message>
        <source>Enable Google Cast</source>
        <translation>Attiva Google Cast</translation>
    </message>
    <message>
        <source>Enable AirPlay</source>
        <translation>Attiva AirPlay</translation>
    </message>
    <message>
        <source>Enable AirPlay Code</source>
        <translation>Attiva codice AirPlay</translation>
    </message>
    <message>
        <source>Enable Miracast</source>
        <translation>Attiva Miracast</translation>
    </message>
    <message>
        <source>Enable Miracast PIN</source>
        <translation>Attiva PIN Miracast</translation>
    </message>
    <message>
        <source>PIN Required</source>
        <translation>PIN richiesto</translation>
    </message>
    <message>
        <source>Require Agreement to Present</source>
        <translation>Richiedi consenso per presentare</translation>
    </message>
    <message>
        <source>Enable Network Stablility Monitor</source>
        <translation>Attiva monitoraggio della stabilità di rete</translation>
    </message>
    <message>
        <source>Cast Screen Method</source>
        <translation>Metodo di trasmissione schermo</translation>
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
        <translation>Riproduzione automatica</translation>
    </message>
    <message>
        <source>Signage Setup</source>
        <translation>Configurazione signage</translation>
    </message>
    <message>
        <source>Enable Signage</source>
        <translation>Attiva signage</translation>
    </message>
    <message>
        <source>Disable Signage</source>
        <translation>Disattiva signage</translation>
    </message>
    <message>
        <source>Auto-Play Setup</source>
        <translation>Configurazione riproduzione automatica</translation>
    </message>
    <message>
        <source>Audo-start signage after idle-timeout</source>
        <translation>Avvia automaticamente il signage dopo il timeout di inattività</translation>
    </message>
    <message>
        <source>Audo-start playlist</source>
        <translation>Avvia automaticamente la playlist</translation>
    </message>
    <message>
        <source>Show connection info during signage playback</source>
        <translation>Mostra info di connessione durante la riproduzione del signage</translation>
    </message>
    <message>
        <source>Auto-play from external storage upon it&apos;s insertion</source>
        <translation>Riproduci automaticamente da memoria esterna al suo inserimento</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Initial user will be connected as</source>
        <translation>Il primo utente sarà connesso come</translation>
    </message>
    <message>
        <source>The moderator</source>
        <translation>Moderatore</translation>
    </message>
    <message>
        <source>A normal user</source>
        <translation>Utente normale</translation>
    </message>
    <message>
        <source>Proper moderator credentials are needed to be connected as the moderator.</source>
        <translation>Per connettersi come moderatore sono necessarie credenziali di moderatore valide.</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Varie.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Auto Config</source>
        <translation>Configurazione automatica</translation>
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
        <translation>Lingua</translation>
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
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Enable HDMI-CEC</source>
        <translation>Attiva HDMI-CEC</translation>
    </message>
    <message>
        <source>Enable Log Download</source>
        <translation>Attiva download dei log</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Enable App Store</source>
        <translation>Attiva App Store</translation>
    </message>
    <message>
        <source>Enable Home-Screen Settings</source>
        <translation>Attiva impostazioni della schermata iniziale</translation>
    </message>
    <message>
        <source>NTP Setting</source>
        <translation>Impostazioni NTP</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Ora di sistema</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>Server NTP</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Log Download</source>
        <translation>Download dei log</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>Riavvia dispositivo</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>Riavvia ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Riavvio automatico giornaliero</translation>
    </message>
    <message>
        <source>Configure Device</source>
        <translation>Configura dispositivo</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Carica file di configurazione</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Configura schermata iniziale</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>Imposta accesso RFID</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Signage</source>
        <translation>Signage</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>PIN Code settings</source>
        <translation>Impostazioni codice PIN</translation>
    </message>
    <message>
        <source>Secure Connection</source>
        <translation>Connessione sicura</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully, </source>
        <translation>Il file di configurazione è stato caricato, </translation>
    </message>
    <message>
        <source>please wait ...</source>
        <translation>attendere...</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully, </source>
        <translation>Il file di reimpostazione password è stato caricato, </translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Formato file non valido.</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>Ultima riproduzione</translation>
    </message>
    <message>
        <source>Not Selected</source>
        <translation>Non selezionato</translation>
    </message>
</context>
<context>
    <name>DeviceTableBase</name>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Fare doppio clic per modificare.</translation>
    </message>
    <message>
        <source>Drag Item to left side to change Group.</source>
        <translation>Trascinare l&apos;elemento a sinistra per cambiare gruppo.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>DeviceTypeSelectDialog</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Configurazione schermata iniziale</translation>
    </message>
    <message>
        <source>Multiple device types have been detected. Please specify one device type.</source>
        <translation>Sono stati rilevati più tipi di dispositivo. Specificare un tipo di dispositivo.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
</context>
<context>
    <name>DeviceUI</name>
    <message>
        <source>Add New Device</source>
        <translation>Aggiungi nuovo dispositivo</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nome sala</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>Duplicate Device</source>
        <translation>Dispositivo duplicato</translation>
    </message>
    <message>
        <source>The device has been added before as below:</source>
        <translation>Il dispositivo è già stato aggiunto come segue:</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Add another one&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Aggiungi un altro&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Create New Device</source>
        <translation>Crea nuovo dispositivo</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Modifica dispositivo</translation>
    </message>
    <message>
        <source>Duplicate Device Found</source>
        <translation>Trovato dispositivo duplicato</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>DuplicateListUI</name>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Unisci record duplicati</translation>
    </message>
    <message>
        <source>The following records have conflicting Group info. Please select the one you desire.</source>
        <translation>I seguenti record contengono informazioni di gruppo in conflitto. Selezionare quello desiderato.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nome sala</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ExportMenuButton</name>
    <message>
        <source>To HTML</source>
        <translation>In HTML</translation>
    </message>
    <message>
        <source>To CSV</source>
        <translation>In CSV</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateUI</name>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nome sala</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>On-Premises Update</source>
        <translation>Aggiornamento locale</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selected : &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selezionati: &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Aggiornamento online</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Tutti i dispositivi</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Dispositivi online</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Update the firmware of %1 device(s) now?
The devices restart when the update is installed.</source>
        <translation>Aggiornare ora il firmware di %1 dispositivo/i?
I dispositivi si riavviano quando l&apos;aggiornamento è installato.</translation>
    </message>
    <message>
        <source>No device is checked.</source>
        <translation>Nessun dispositivo selezionato.</translation>
    </message>
</context>
<context>
    <name>GenConfigFile</name>
    <message>
        <source>Generate Configuration File</source>
        <translation>Genera file di configurazione</translation>
    </message>
    <message>
        <source>1. Which device type are you like to setup?</source>
        <translation>1. Quale tipo di dispositivo si desidera configurare?</translation>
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
        <translation>2. Sul dispositivo è attiva la protezione delle impostazioni?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Current Settings Password:</source>
        <translation>Password attuale delle impostazioni:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Edizione:</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Istruzione</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Aziendale</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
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
        <translation>Cancella password delle impostazioni:</translation>
    </message>
    <message>
        <source>New Settings Password:</source>
        <translation>Nuova password delle impostazioni:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Invariato</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi &amp; Bluetooth:</source>
        <translation>Attiva Wi-Fi &amp; Bluetooth:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Sicurezza:</translation>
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
        <translation>Identità:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Configurazione trasmissione schermo</translation>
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
        <translation>Codice AirPlay:</translation>
    </message>
    <message>
        <source>Miracast:</source>
        <translation>Miracast:</translation>
    </message>
    <message>
        <source>Miracast PIN:</source>
        <translation>PIN Miracast:</translation>
    </message>
    <message>
        <source>PIN Required:</source>
        <translation>PIN richiesto:</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Reporting Service:</source>
        <translation>Servizio di report:</translation>
    </message>
    <message>
        <source>Report Period:</source>
        <translation>Intervallo di report:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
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
        <translation>Numero di porta:</translation>
    </message>
    <message>
        <source>ZeloSign Cloud</source>
        <translation>ZeloSign Cloud</translation>
    </message>
    <message>
        <source>Cloud Service:</source>
        <translation>Servizio cloud:</translation>
    </message>
    <message>
        <source>Default Web Address (URL)</source>
        <translation>Indirizzo web predefinito (URL)</translation>
    </message>
    <message>
        <source>Web Address (URL):</source>
        <translation>Indirizzo web (URL):</translation>
    </message>
    <message>
        <source>https://signage-cloud.invalid/</source>
        <translation>https://signage-cloud.invalid/</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>ID organizzazione:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Salva...</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>File Saved successfully.</source>
        <translation>File salvato correttamente.</translation>
    </message>
</context>
<context>
    <name>GroupActionsMenu</name>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>Selezione multipla</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordina per nome</translation>
    </message>
    <message>
        <source>Sort by Device Quantity</source>
        <translation>Ordina per numero di dispositivi</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista elenco</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Modifica vista</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Mostra tutti gli elementi nascosti</translation>
    </message>
</context>
<context>
    <name>GroupItemUI</name>
    <message>
        <source>Delete Group.</source>
        <translation>Elimina gruppo.</translation>
    </message>
    <message>
        <source>Edit Group.</source>
        <translation>Modifica gruppo.</translation>
    </message>
</context>
<context>
    <name>GroupUI</name>
    <message>
        <source>Add New Group</source>
        <translation>Aggiungi nuovo gruppo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Device Filter</source>
        <translation>Filtro dispositivi</translation>
    </message>
    <message>
        <source>Devices:</source>
        <translation>Dispositivi:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nome sala</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Tutti i dispositivi</translation>
    </message>
    <message>
        <source>Devices of this Hub</source>
        <translation>Dispositivi di questo hub</translation>
    </message>
    <message>
        <source>Devices of other Hubs</source>
        <translation>Dispositivi di altri hub</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Dispositivi non assegnati</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Devices of this Group</source>
        <translation>Dispositivi di questo gruppo</translation>
    </message>
    <message>
        <source>Devices of other Groups</source>
        <translation>Dispositivi di altri gruppi</translation>
    </message>
    <message>
        <source>Create New Hub</source>
        <translation>Crea nuovo hub</translation>
    </message>
    <message>
        <source>Create New Group</source>
        <translation>Crea nuovo gruppo</translation>
    </message>
    <message>
        <source>Edit Hub</source>
        <translation>Modifica hub</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Modifica gruppo</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Group Name field empty.</source>
        <translation>Il campo Nome gruppo è vuoto.</translation>
    </message>
    <message>
        <source>Group already exists.</source>
        <translation>Il gruppo esiste già.</translation>
    </message>
</context>
<context>
    <name>Group_ComboBoxItemDelegate</name>
    <message>
        <source>Unassigned Devices</source>
        <translation>Dispositivi non assegnati</translation>
    </message>
</context>
<context>
    <name>GroupedDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Group Operations</source>
        <translation>Operazioni di gruppo</translation>
    </message>
    <message>
        <source>Not sent: the settings password was refused.</source>
        <translation>Non inviato: la password delle impostazioni è stata rifiutata.</translation>
    </message>
    <message>
        <source>Not sent: the device cannot be reached.</source>
        <translation>Non inviato: il dispositivo non è raggiungibile.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Invio in corso...</translation>
    </message>
    <message>
        <source>No answer from the device.</source>
        <translation>Nessuna risposta dal dispositivo.</translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Formato file non valido.</translation>
    </message>
</context>
<context>
    <name>InputPassword</name>
    <message>
        <source>Enter Password to Continue</source>
        <translation>Immettere la password per continuare</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Memorizza</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Le password non possono essere vuote. Riprovare?</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LocalUpgradeSelectDialog</name>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Browse&lt;/span&gt;&amp;quot; to select or &lt;span style=&quot; font-weight:600;&quot;&gt;drop&lt;/span&gt; the firmware package here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Fare clic su &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Sfoglia&lt;/span&gt;&amp;quot; per selezionare il pacchetto firmware oppure &lt;span style=&quot; font-weight:600;&quot;&gt;trascinarlo&lt;/span&gt; qui.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nome attività</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package:</source>
        <translation>%1 dispositivo/i verranno aggiornati al seguente pacchetto firmware:</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package.</source>
        <translation>%1 dispositivo/i verranno aggiornati al seguente pacchetto firmware.</translation>
    </message>
    <message>
        <source>Applicable Model</source>
        <translation>Modello compatibile</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>Extracting the firmware package...</source>
        <translation>Estrazione del pacchetto firmware...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
</context>
<context>
    <name>LogoUploader</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Configurazione schermata iniziale</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>(256, 256)</source>
        <translation>(256, 256)</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Cropped</source>
        <translation>Ritagliata</translation>
    </message>
    <message>
        <source>Full Sized</source>
        <translation>Dimensioni originali</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Salva...</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Blocca proporzioni</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Apri file immagine</translation>
    </message>
    <message>
        <source>Image formats (*.png *.jpg *.jpeg)</source>
        <translation>Formati immagine (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Image file is saved successfully.</source>
        <translation>File immagine salvato correttamente.</translation>
    </message>
    <message>
        <source>Failed to save the image file.</source>
        <translation>Impossibile salvare il file immagine.</translation>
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
        <translation>Esci</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Esci</translation>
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
        <translation>Disconnesso.</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Connesso.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Logo is uploaded successfully.</source>
        <translation>Logo caricato correttamente.</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>Upload Reset Password File</source>
        <translation>Carica file di reimpostazione password</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully.</source>
        <translation>File di reimpostazione password caricato correttamente.</translation>
    </message>
    <message>
        <source>Upload Reset Password File is not allowed with online users.</source>
        <translation>Non è possibile caricare il file di reimpostazione password con utenti online.</translation>
    </message>
    <message>
        <source>Failed to upload Password Reset File.</source>
        <translation>Impossibile caricare il file di reimpostazione password.</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Carica file di configurazione</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully.</source>
        <translation>File di configurazione caricato correttamente.</translation>
    </message>
    <message>
        <source>Upload Configuration File is not allowed with online users.</source>
        <translation>Non è possibile caricare il file di configurazione con utenti online.</translation>
    </message>
    <message>
        <source>Failed to upload Configuration File.</source>
        <translation>Impossibile caricare il file di configurazione.</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Imposta moderatore</translation>
    </message>
    <message>
        <source>Moderators are set successfully.</source>
        <translation>Moderatori impostati correttamente.</translation>
    </message>
    <message>
        <source>Failed to set moderators.</source>
        <translation>Impossibile impostare i moderatori.</translation>
    </message>
    <message>
        <source>Moderator settings are uploaded successfully.</source>
        <translation>Impostazioni dei moderatori caricate correttamente.</translation>
    </message>
    <message>
        <source>Failed to upload moderator settings.</source>
        <translation>Impossibile caricare le impostazioni dei moderatori.</translation>
    </message>
    <message>
        <source>Moderator settings are downloaded from the device successfully.</source>
        <translation>Impostazioni dei moderatori scaricate correttamente dal dispositivo.</translation>
    </message>
    <message>
        <source>Failed to download moderator settings.</source>
        <translation>Impossibile scaricare le impostazioni dei moderatori.</translation>
    </message>
    <message>
        <source>Reset successfully.</source>
        <translation>Reimpostazione riuscita.</translation>
    </message>
    <message>
        <source>Device Name is changed successfully.</source>
        <translation>Nome del dispositivo modificato correttamente.</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>Reimpostazione completa</translation>
    </message>
    <message>
        <source>Failed to Full Restart.</source>
        <translation>Riavvio completo non riuscito.</translation>
    </message>
    <message>
        <source>Quick Reset</source>
        <translation>Reimpostazione rapida</translation>
    </message>
    <message>
        <source>Failed to Quick Restart.</source>
        <translation>Riavvio rapido non riuscito.</translation>
    </message>
    <message>
        <source>Failed to set Device Name.</source>
        <translation>Impossibile impostare il nome del dispositivo.</translation>
    </message>
    <message>
        <source>Network is configured successfully.</source>
        <translation>Rete configurata correttamente.</translation>
    </message>
    <message>
        <source>Failed to configure WiFi.</source>
        <translation>Impossibile configurare il Wi-Fi.</translation>
    </message>
    <message>
        <source>Configuring WiFi, please wait ...</source>
        <translation>Configurazione del Wi-Fi in corso, attendere...</translation>
    </message>
    <message>
        <source>Password is changed successfully.</source>
        <translation>Password modificata correttamente.</translation>
    </message>
    <message>
        <source>Failed to set Password.</source>
        <translation>Impossibile impostare la password.</translation>
    </message>
    <message>
        <source>Password is removed successfully.</source>
        <translation>Password rimossa correttamente.</translation>
    </message>
    <message>
        <source>Failed to remove Password.</source>
        <translation>Impossibile rimuovere la password.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Password already exists.</source>
        <translation>La password esiste già.</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Display is configured successfully.</source>
        <translation>Schermo configurato correttamente.</translation>
    </message>
    <message>
        <source>Failed to configure Display.</source>
        <translation>Impossibile configurare lo schermo.</translation>
    </message>
    <message>
        <source>Configuring Display, please wait ...</source>
        <translation>Configurazione dello schermo in corso, attendere...</translation>
    </message>
    <message>
        <source>Failed to connect to Upgrade Service.</source>
        <translation>Impossibile connettersi al servizio di aggiornamento.</translation>
    </message>
    <message>
        <source>No permission.</source>
        <translation>Autorizzazione negata.</translation>
    </message>
    <message>
        <source>Sorry, something went wrong.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Action canceled.</source>
        <translation>Operazione annullata.</translation>
    </message>
    <message>
        <source>Start synchronization.</source>
        <translation>Avvio della sincronizzazione.</translation>
    </message>
    <message>
        <source>Synchronization finished.</source>
        <translation>Sincronizzazione completata.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Waiting for network connection...</source>
        <translation>In attesa della connessione di rete...</translation>
    </message>
    <message>
        <source>Moderator settings are removed successfully.</source>
        <translation>Impostazioni dei moderatori rimosse correttamente.</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match.</source>
        <translation>Le password non corrispondono.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>System is busy.</source>
        <translation>Il sistema è occupato.</translation>
    </message>
    <message>
        <source>Open Moderator Settings File</source>
        <translation>Apri file delle impostazioni dei moderatori</translation>
    </message>
    <message>
        <source>ZeloBeam Moderator Credentials (*.zbmc)</source>
        <translation>Credenziali moderatore ZeloBeam (*.zbmc)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Leggi file</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>Crea file</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Impossibile aprire il file:
%1</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Impossibile creare il file</translation>
    </message>
    <message>
        <source>Save Log file</source>
        <translation>Salva file di log</translation>
    </message>
    <message>
        <source>*.log</source>
        <translation>*.log</translation>
    </message>
    <message>
        <source>Zelo Auto Configuration File (*.xml)</source>
        <translation>File di configurazione automatica Zelo (*.xml)</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>Binario (*.bin)</translation>
    </message>
    <message>
        <source>Login successfully</source>
        <translation>Accesso riuscito</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>Login timeout, please check the network settings</source>
        <translation>Timeout di accesso, verificare le impostazioni di rete</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>Password must be between 8-12 characters, and must contain an uppercase letter (A-Z), a lowercase letter (a-z) and a number (0-9).</source>
        <translation>La password deve contenere da 8 a 12 caratteri, tra cui una lettera maiuscola (A-Z), una lettera minuscola (a-z) e un numero (0-9).</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Le password non possono essere vuote. Riprovare?</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Indirizzo MAC Wi-Fi</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>Indirizzo MAC LAN</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Eliminare l&apos;elemento?</translation>
    </message>
    <message>
        <source>Failed to sync data with the Backend Server</source>
        <translation>Impossibile sincronizzare i dati con il server back-end</translation>
    </message>
    <message>
        <source>Change pincode setting is not allowed for online users</source>
        <translation>Non è possibile modificare le impostazioni del codice PIN con utenti online</translation>
    </message>
    <message>
        <source>Failed to connect to the Backend Server</source>
        <translation>Impossibile connettersi al server back-end</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Errore di autenticazione</translation>
    </message>
    <message>
        <source>You must restart the program to apply these changes.</source>
        <translation>Per applicare le modifiche è necessario riavviare il programma.</translation>
    </message>
    <message>
        <source>Group Name must NOT contains &quot;|&quot; character</source>
        <translation>Il nome del gruppo NON deve contenere il carattere &quot;|&quot;</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Fare clic per modificare</translation>
    </message>
    <message>
        <source>User Name can&apos;t be empty</source>
        <translation>Il nome utente non può essere vuoto</translation>
    </message>
    <message>
        <source>IP address is incorrect. Please enter again.</source>
        <translation>Indirizzo IP non corretto. Immetterlo di nuovo.</translation>
    </message>
    <message>
        <source>Invalid access</source>
        <translation>Accesso non valido</translation>
    </message>
    <message>
        <source>You must restart the program and login again</source>
        <translation>È necessario riavviare il programma e accedere di nuovo</translation>
    </message>
    <message>
        <source>Data Conflict</source>
        <translation>Conflitto di dati</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>In sospeso</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Caricamento in corso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>Attiva server DB</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>%1 Zelo. All rights reserved.</source>
        <translation>%1 Zelo. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation>Selezionare almeno un giorno.</translation>
    </message>
    <message>
        <source>Turn-on time should be ahead of turn-off time.</source>
        <translation>L&apos;ora di accensione deve precedere l&apos;ora di spegnimento.</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Timer di sospensione</translation>
    </message>
    <message>
        <source>DB Server Access Mode</source>
        <translation>Modalità di accesso al server DB</translation>
    </message>
    <message>
        <source>Someone is connecting to the device. Please try again when nobody is online.</source>
        <translation>Qualcuno è connesso al dispositivo. Riprovare quando nessuno è online.</translation>
    </message>
    <message>
        <source>Sleep Timer has been set up  successfully.</source>
        <translation>Timer di sospensione impostato correttamente.</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>In corso.</translation>
    </message>
    <message>
        <source>Device is asleep. Please try again after device is awake.</source>
        <translation>Il dispositivo è in sospensione. Riprovare quando il dispositivo è attivo.</translation>
    </message>
    <message>
        <source>SSID can&apos;t be empty</source>
        <translation>L&apos;SSID non può essere vuoto</translation>
    </message>
    <message>
        <source>SSID is too long</source>
        <translation>L&apos;SSID è troppo lungo</translation>
    </message>
    <message>
        <source>Password must have at least %1 characters</source>
        <translation>La password deve contenere almeno %1 caratteri</translation>
    </message>
    <message>
        <source>Try again?</source>
        <translation>Riprovare?</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identità</translation>
    </message>
    <message>
        <source>Password is entered incorrectly three times.</source>
        <translation>La password è stata immessa in modo errato tre volte.</translation>
    </message>
    <message>
        <source>Configure Protection</source>
        <translation>Configura protezione</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Disattiva protezione</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Attiva protezione</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>Mantieni in locale</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Slideshow Configuration</source>
        <translation>Configurazione presentazione</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 is sleeping</source>
        <translation>%1 è in sospensione</translation>
    </message>
    <message>
        <source>%1 is online</source>
        <translation>%1 è online</translation>
    </message>
    <message>
        <source>%1 is offline</source>
        <translation>%1 è offline</translation>
    </message>
    <message>
        <source>Double click to turn on the display</source>
        <translation>Fare doppio clic per accendere lo schermo</translation>
    </message>
    <message>
        <source>Double click to turn off the display</source>
        <translation>Fare doppio clic per spegnere lo schermo</translation>
    </message>
    <message>
        <source>Do you want to turn on the display for %1?</source>
        <translation>Accendere lo schermo di %1?</translation>
    </message>
    <message>
        <source>Do you want to turn off the display for %1?</source>
        <translation>Spegnere lo schermo di %1?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Settings Protection Enabled</source>
        <translation>Protezione delle impostazioni attivata</translation>
    </message>
    <message>
        <source>Settings Protection Disabled</source>
        <translation>Protezione delle impostazioni disattivata</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Istruzione</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Aziendale</translation>
    </message>
    <message>
        <source>Your software needs to be upgraded to work with this Zelo device.</source>
        <translation>Il software deve essere aggiornato per funzionare con questo dispositivo Zelo.</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Configura Wi-Fi</translation>
    </message>
    <message>
        <source>Please turn on WiFi before configuring</source>
        <translation>Attivare il Wi-Fi prima della configurazione</translation>
    </message>
    <message>
        <source>Turn on WiFi</source>
        <translation>Attiva Wi-Fi</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Disattiva Wi-Fi</translation>
    </message>
    <message>
        <source>Open Routing Config File</source>
        <translation>Apri file di configurazione routing</translation>
    </message>
    <message>
        <source>Routing Config File is opened succesfully.</source>
        <translation>File di configurazione routing aperto correttamente.</translation>
    </message>
    <message>
        <source>ZeloBeam Routing Config (*.zbrc)</source>
        <translation>Configurazione routing ZeloBeam (*.zbrc)</translation>
    </message>
    <message>
        <source>Save Routing Config File</source>
        <translation>Salva file di configurazione routing</translation>
    </message>
    <message>
        <source>Routing status retrieving...</source>
        <translation>Recupero dello stato del routing...</translation>
    </message>
    <message>
        <source>Routing status retrieve failed.</source>
        <translation>Recupero dello stato del routing non riuscito.</translation>
    </message>
    <message>
        <source>Failed to load from device.</source>
        <translation>Caricamento dal dispositivo non riuscito.</translation>
    </message>
    <message>
        <source>Failed to restore device default.</source>
        <translation>Ripristino delle impostazioni predefinite del dispositivo non riuscito.</translation>
    </message>
    <message>
        <source>Upload Failed.</source>
        <translation>Caricamento non riuscito.</translation>
    </message>
    <message>
        <source>Upload Routing Config File</source>
        <translation>Carica file di configurazione routing</translation>
    </message>
    <message>
        <source>Group Options Menu</source>
        <translation>Menu opzioni gruppo</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sospensione</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>%1 Groups Selected</source>
        <translation>%1 gruppi selezionati</translation>
    </message>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Fare doppio clic per modificare.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Mostra tutti gli elementi nascosti</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Non supportato</translation>
    </message>
    <message>
        <source>Discard Duplicate Devices</source>
        <translation>Ignora dispositivi duplicati</translation>
    </message>
    <message>
        <source>No duplicate device found</source>
        <translation>Nessun dispositivo duplicato trovato</translation>
    </message>
    <message>
        <source>%1 duplicate device(s) found</source>
        <translation>Trovati %1 dispositivi duplicati</translation>
    </message>
    <message>
        <source>Push Firmware</source>
        <translation>Distribuisci firmware</translation>
    </message>
    <message>
        <source>Keeping the temporary files will eliminate the need to extract this firmware package again. Do you want to keep them?</source>
        <translation>Mantenendo i file temporanei non sarà necessario estrarre di nuovo questo pacchetto firmware. Mantenerli?</translation>
    </message>
    <message>
        <source>Are you sure to cancel the firmware update?
Cancellation will not affect any in-progress updates.</source>
        <translation>Annullare l&apos;aggiornamento del firmware?
L&apos;annullamento non influisce sugli aggiornamenti già in corso.</translation>
    </message>
    <message>
        <source>Zelo Upgrade Package (*.zpkg)</source>
        <translation>Pacchetto di aggiornamento Zelo (*.zpkg)</translation>
    </message>
    <message>
        <source>Exceeded maximum 1000 quantity of updating devices, please try again.</source>
        <translation>Superato il numero massimo di 1000 dispositivi da aggiornare, riprovare.</translation>
    </message>
    <message>
        <source>The selected file is an invalid firmware package. Please select again.</source>
        <translation>Il file selezionato non è un pacchetto firmware valido. Selezionarne un altro.</translation>
    </message>
    <message>
        <source>Updating %1 device(s) to version %2</source>
        <translation>Aggiornamento di %1 dispositivo/i alla versione %2</translation>
    </message>
    <message>
        <source>%1 device(s) are updated successfully.</source>
        <translation>%1 dispositivo/i aggiornati correttamente.</translation>
    </message>
    <message>
        <source>Verifying the firmware package.</source>
        <translation>Verifica del pacchetto firmware.</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Aggiornamento firmware in corso...</translation>
    </message>
    <message>
        <source>Firmware update completed successfully.</source>
        <translation>Aggiornamento firmware completato correttamente.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Aggiornamento firmware non riuscito.</translation>
    </message>
    <message>
        <source>The firmware package is incompatible with the device.</source>
        <translation>Il pacchetto firmware non è compatibile con il dispositivo.</translation>
    </message>
    <message>
        <source>Failed to connect to device.</source>
        <translation>Impossibile connettersi al dispositivo.</translation>
    </message>
    <message>
        <source>The firmware package is corrupted or invalid.</source>
        <translation>Il pacchetto firmware è danneggiato o non valido.</translation>
    </message>
    <message>
        <source>Failed to start firmware update.</source>
        <translation>Impossibile avviare l&apos;aggiornamento firmware.</translation>
    </message>
    <message>
        <source>Failed to cancel firmware update.</source>
        <translation>Impossibile annullare l&apos;aggiornamento firmware.</translation>
    </message>
    <message>
        <source>Failed to complete firmware update.</source>
        <translation>Impossibile completare l&apos;aggiornamento firmware.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Rimanenti</translation>
    </message>
    <message>
        <source>Failed to write to your computer storage.</source>
        <translation>Impossibile scrivere nella memoria del computer.</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Spazio su disco insufficiente.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Does your device have Settings Lock Enabled?</source>
        <translation>Sul dispositivo è attivo il blocco delle impostazioni?</translation>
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
        <translation>Elenco hub</translation>
    </message>
    <message>
        <source>ZP Live Session</source>
        <translation>Sessione ZP Live</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Interrompi sessione</translation>
    </message>
    <message>
        <source>Please select a source to start ZP Live Session</source>
        <translation>Selezionare un&apos;origine per avviare la sessione ZP Live</translation>
    </message>
    <message>
        <source>Data on Fleet Console and the devices indicates conflicting Hub configuration.</source>
        <translation>I dati di Fleet Console e dei dispositivi indicano una configurazione hub in conflitto.</translation>
    </message>
    <message>
        <source>Failed to start Session</source>
        <translation>Impossibile avviare la sessione</translation>
    </message>
    <message>
        <source>Failed to stop Session</source>
        <translation>Impossibile interrompere la sessione</translation>
    </message>
    <message>
        <source>Failed to update Hub</source>
        <translation>Impossibile aggiornare l&apos;hub</translation>
    </message>
    <message>
        <source>Double click to set Moderator</source>
        <translation>Fare doppio clic per impostare il moderatore</translation>
    </message>
    <message>
        <source>Double click to set source of ZP Live Session</source>
        <translation>Fare doppio clic per impostare l&apos;origine della sessione ZP Live</translation>
    </message>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Unisci record duplicati</translation>
    </message>
    <message>
        <source>%1 duplicated record(s) are found, Do you want to merge them?</source>
        <translation>Trovati %1 record duplicati. Unirli?</translation>
    </message>
    <message>
        <source>No duplicated record(s) are found.</source>
        <translation>Nessun record duplicato trovato.</translation>
    </message>
    <message>
        <source>Duplicated record(s) are merged successfully.</source>
        <translation>Record duplicati uniti correttamente.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Invalid Organization ID</source>
        <translation>ID organizzazione non valido</translation>
    </message>
    <message>
        <source>Password must be between 4 to 12 characters, and contain letters, numbers or symbols.</source>
        <translation>La password deve contenere da 4 a 12 caratteri, tra lettere, numeri o simboli.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Utenti online</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Device is added successfully</source>
        <translation>Dispositivo aggiunto correttamente</translation>
    </message>
    <message>
        <source>Device is replaced successfully</source>
        <translation>Dispositivo sostituito correttamente</translation>
    </message>
    <message>
        <source>Not enough space in device storage</source>
        <translation>Spazio di archiviazione del dispositivo insufficiente</translation>
    </message>
    <message>
        <source>Failed to add device</source>
        <translation>Impossibile aggiungere il dispositivo</translation>
    </message>
    <message>
        <source>Failed to replace device</source>
        <translation>Impossibile sostituire il dispositivo</translation>
    </message>
    <message>
        <source>In-use : %1 User(s)</source>
        <translation>In uso: %1 utente/i</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionato</translation>
    </message>
    <message>
        <source>Please use ZeloSign Cloud to manage signage features of this device.</source>
        <translation>Utilizzare ZeloSign Cloud per gestire le funzioni di signage di questo dispositivo.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Invariato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Firmware update is in progress. Please wait for its completion.</source>
        <translation>Aggiornamento firmware in corso. Attenderne il completamento.</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>Riavvia ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Riavvio automatico giornaliero</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Failed to load file</source>
        <translation>Impossibile caricare il file</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>File salvato correttamente.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>Impossibile salvare il file.</translation>
    </message>
    <message>
        <source>Zelo Fleet Console Device List (*.xml)</source>
        <translation>Elenco dispositivi Zelo Fleet Console (*.xml)</translation>
    </message>
    <message>
        <source>Import Device List</source>
        <translation>Importa elenco dispositivi</translation>
    </message>
    <message>
        <source>Export Device List</source>
        <translation>Esporta elenco dispositivi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>%1 device(s) are imported successfully.</source>
        <translation>%1 dispositivo/i importati correttamente.</translation>
    </message>
    <message>
        <source>%1 device(s) are skipped due to duplications.</source>
        <translation>%1 dispositivo/i ignorati perché duplicati.</translation>
    </message>
    <message>
        <source>Failed to import existing devices.</source>
        <translation>Impossibile importare i dispositivi esistenti.</translation>
    </message>
    <message>
        <source>Failed to import due to errors in the device file.</source>
        <translation>Importazione non riuscita a causa di errori nel file dei dispositivi.</translation>
    </message>
    <message>
        <source>%1 device(s) are exported successfully.</source>
        <translation>%1 dispositivo/i esportati correttamente.</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Filtro luce blu</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Configura schermata iniziale</translation>
    </message>
    <message>
        <source>Configure Background</source>
        <translation>Configura sfondo</translation>
    </message>
    <message>
        <source>Home Screen Configuration</source>
        <translation>Configurazione schermata iniziale</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Background images: upload in progress</source>
        <translation>Immagini di sfondo: caricamento in corso</translation>
    </message>
    <message>
        <source>Wound you like to cancel the upload?</source>
        <translation>Annullare il caricamento?</translation>
    </message>
    <message>
        <source>If you want to apply another settings, please wait util the current upload is done.</source>
        <translation>Per applicare altre impostazioni, attendere il completamento del caricamento in corso.</translation>
    </message>
    <message>
        <source>Wound you like to cancel current upload and make a new settings?</source>
        <translation>Annullare il caricamento in corso e applicare nuove impostazioni?</translation>
    </message>
    <message>
        <source>Please enter password to get more Signage information</source>
        <translation>Immettere la password per ottenere più informazioni sul signage</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Altro...</translation>
    </message>
    <message>
        <source>Device is offline.</source>
        <translation>Il dispositivo è offline.</translation>
    </message>
    <message>
        <source>The Device is locked</source>
        <translation>Il dispositivo è bloccato</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Recommanded dimensions: %1</source>
        <translation>Dimensioni consigliate: %1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Please make sure RS232 cable is installed properly between the OPS module and the LCD panel.</source>
        <translation>Assicurarsi che il cavo RS232 sia collegato correttamente tra il modulo OPS e il pannello LCD.</translation>
    </message>
    <message>
        <source>RFID Login</source>
        <translation>Accesso RFID</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>Imposta accesso RFID</translation>
    </message>
    <message>
        <source>Duplicate tag ID.</source>
        <translation>ID tag duplicato.</translation>
    </message>
    <message>
        <source>Plug in your RFID reader. If you have installed before please replug in again.</source>
        <translation>Collegare il lettore RFID. Se era già installato, scollegarlo e ricollegarlo.</translation>
    </message>
    <message>
        <source>Detecting the RFID reader ...</source>
        <translation>Rilevamento del lettore RFID...</translation>
    </message>
    <message>
        <source>Following device will be submitted</source>
        <translation>Verrà inviato il seguente dispositivo</translation>
    </message>
    <message>
        <source>The following device already existed</source>
        <translation>Il seguente dispositivo esiste già</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Download completato.</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Carica...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Salva...</translation>
    </message>
    <message>
        <source>%1 record(s) are imported successfully.</source>
        <translation>%1 record importati correttamente.</translation>
    </message>
    <message>
        <source>%1 record(s) are skipped due to duplications.</source>
        <translation>%1 record ignorati perché duplicati.</translation>
    </message>
    <message>
        <source>No available records found.</source>
        <translation>Nessun record disponibile.</translation>
    </message>
    <message>
        <source>This would replace all current lists and be unable to recover. Are you sure to continue?</source>
        <translation>Tutti gli elenchi attuali verranno sostituiti e non sarà possibile recuperarli. Continuare?</translation>
    </message>
    <message>
        <source>Are you sure to remove all current RFID login list?</source>
        <translation>Rimuovere l&apos;intero elenco di accesso RFID attuale?</translation>
    </message>
    <message>
        <source>Are you sure to clear all RFID data and reader(s) from all devices?</source>
        <translation>Cancellare tutti i dati RFID e i lettori da tutti i dispositivi?</translation>
    </message>
    <message>
        <source>Please add the RFID reader.</source>
        <translation>Aggiungere il lettore RFID.</translation>
    </message>
    <message>
        <source>Update to device</source>
        <translation>Aggiorna sul dispositivo</translation>
    </message>
    <message>
        <source>Failed to export the RFID login list.</source>
        <translation>Impossibile esportare l&apos;elenco di accesso RFID.</translation>
    </message>
    <message>
        <source>Failed to remove the RFID login list.</source>
        <translation>Impossibile rimuovere l&apos;elenco di accesso RFID.</translation>
    </message>
    <message>
        <source>Failed to clear device(s).</source>
        <translation>Impossibile cancellare i dispositivi.</translation>
    </message>
    <message>
        <source>Failed to update device(s).</source>
        <translation>Impossibile aggiornare i dispositivi.</translation>
    </message>
    <message>
        <source>The RFID tag ID can not be empty.</source>
        <translation>L&apos;ID tag RFID non può essere vuoto.</translation>
    </message>
    <message>
        <source>The above list is allowed to lock or unlock screen with the RFID Reader.</source>
        <translation>L&apos;elenco sopra è autorizzato a bloccare o sbloccare lo schermo con il lettore RFID.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Annuncio</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>Message cannot be empty.</source>
        <translation>Il messaggio non può essere vuoto.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>Il nome esiste già.</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nome sala</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Nessuna password</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Blocco schermo</translation>
    </message>
    <message>
        <source>Room name can not be empty.</source>
        <translation>Il nome della sala non può essere vuoto.</translation>
    </message>
    <message>
        <source>Device Name field is empty.</source>
        <translation>Il campo Nome dispositivo è vuoto.</translation>
    </message>
    <message>
        <source>IP Address already exists.</source>
        <translation>L&apos;indirizzo IP esiste già.</translation>
    </message>
    <message>
        <source>Configure Screen Lock</source>
        <translation>Configura blocco schermo</translation>
    </message>
    <message>
        <source>Applying sleep timer settings may turn off autoplay, do you want to continue?</source>
        <translation>L&apos;applicazione delle impostazioni del timer di sospensione potrebbe disattivare la riproduzione automatica. Continuare?</translation>
    </message>
    <message>
        <source>Applying autoplay settings may turn off the sleep timer feature, do you want to continue?</source>
        <translation>L&apos;applicazione delle impostazioni di riproduzione automatica potrebbe disattivare il timer di sospensione. Continuare?</translation>
    </message>
</context>
<context>
    <name>ModeratorCredentialsUI</name>
    <message>
        <source>Load ...</source>
        <translation>Carica...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Salva...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Carica dal dispositivo</translation>
    </message>
    <message>
        <source>Remove (Device Side)</source>
        <translation>Rimuovi (lato dispositivo)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>RFID Login List</source>
        <translation>Elenco di accesso RFID</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenuto:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>This device does not support RFID login lists.</source>
        <translation>Questo dispositivo non supporta gli elenchi di accesso RFID.</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID fornitore</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID prodotto</translation>
    </message>
    <message>
        <source>Tag ID</source>
        <translation>ID tag</translation>
    </message>
    <message>
        <source>Moderator Credentials</source>
        <translation>Credenziali moderatore</translation>
    </message>
    <message>
        <source>%1 saved line(s) could not be read; the old lists are kept as .bak files.</source>
        <translation>Impossibile leggere %1 righe salvate; i vecchi elenchi sono conservati come file .bak.</translation>
    </message>
    <message>
        <source>Save Moderator Settings</source>
        <translation>Salva impostazioni dei moderatori</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Scrivi file</translation>
    </message>
    <message>
        <source>Moderator settings are saved successfully.</source>
        <translation>Impostazioni dei moderatori salvate correttamente.</translation>
    </message>
    <message>
        <source>%1 line(s) could not be read.</source>
        <translation>Impossibile leggere %1 righe.</translation>
    </message>
    <message>
        <source>Moderator settings are opened successfully.</source>
        <translation>Impostazioni dei moderatori aperte correttamente.</translation>
    </message>
    <message>
        <source>Commas and line breaks cannot be stored in the list.</source>
        <translation>Virgole e interruzioni di riga non possono essere memorizzate nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Password should have 4 ~ 24 characters or digits.</source>
        <translation>La password deve contenere da 4 a 24 lettere o cifre.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Not sent to: %1</source>
        <translation>Non inviato a: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System Preferences</source>
        <translation>Preferenze di sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Numero di porta:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Reset to Default Value.</source>
        <translation>Ripristina valore predefinito.</translation>
    </message>
    <message>
        <source>Auto IP Correction by Device Discovery</source>
        <translation>Correzione automatica IP tramite rilevamento dispositivi</translation>
    </message>
    <message>
        <source>DB Server</source>
        <translation>Server DB</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>Attiva server DB</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>(Default port : 8080)</source>
        <translation>(Porta predefinita: 8080)</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Accedi come utente corrente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>RESTfulReq</name>
    <message>
        <source>The value of %1 cannot contain the character &quot;&amp;&quot;.</source>
        <translation>Il valore di %1 non può contenere il carattere &quot;&amp;&quot;.</translation>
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
        <translation>Ricerca dei dispositivi Zelo che inviano report a questo computer...</translation>
    </message>
    <message>
        <source>Note:&quot;Reporting Service&quot; on Zelo devices should be enabled properly.</source>
        <translation>Nota: il &quot;Servizio di report&quot; deve essere attivato correttamente sui dispositivi Zelo.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Indirizzo MAC Wi-Fi</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>Indirizzo MAC LAN</translation>
    </message>
    <message>
        <source>WIFI Mode</source>
        <translation>Modalità Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI IP Address</source>
        <translation>Indirizzo IP Wi-Fi</translation>
    </message>
    <message>
        <source>LAN IP Address</source>
        <translation>Indirizzo IP LAN</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>Impossibile scrivere il file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salva con nome...</translation>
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
        <translation>Riavvio automatico giornaliero</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Reboot daily at</source>
        <translation>Riavvia ogni giorno alle</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>RfidCredentialsActionsMenu</name>
    <message>
        <source>Import from ...</source>
        <translation>Importa da...</translation>
    </message>
    <message>
        <source>Load from device</source>
        <translation>Carica dal dispositivo</translation>
    </message>
    <message>
        <source>Export to ...</source>
        <translation>Esporta in...</translation>
    </message>
    <message>
        <source>Remove login list</source>
        <translation>Rimuovi elenco di accesso</translation>
    </message>
    <message>
        <source>Clear device</source>
        <translation>Cancella dispositivo</translation>
    </message>
</context>
<context>
    <name>RfidReaderActionsButton</name>
    <message>
        <source>RFID Readers </source>
        <translation>Lettori RFID </translation>
    </message>
    <message>
        <source>New RFID Reader</source>
        <translation>Nuovo lettore RFID</translation>
    </message>
</context>
<context>
    <name>RoutingTableConfig</name>
    <message>
        <source>Network Routing</source>
        <translation>Routing di rete</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Carica...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Salva...</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Carica dal dispositivo</translation>
    </message>
    <message>
        <source>Restore Device Default</source>
        <translation>Ripristina impostazioni predefinite del dispositivo</translation>
    </message>
    <message>
        <source>Remove Rules</source>
        <translation>Rimuovi regole</translation>
    </message>
    <message>
        <source>Add Rules</source>
        <translation>Aggiungi regole</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenuto:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Maschera di rete</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>System Console Output</source>
        <translation>Output della console di sistema</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Scrivi file</translation>
    </message>
    <message>
        <source>Routing Config File is saved successfully.</source>
        <translation>File di configurazione routing salvato correttamente.</translation>
    </message>
</context>
<context>
    <name>SetPassword</name>
    <message>
        <source>Set Password</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Vecchia password</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Conferma password</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SetSettingsProtection</name>
    <message>
        <source>Settings Protection</source>
        <translation>Protezione delle impostazioni</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Disattiva protezione</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Attiva protezione</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Conferma password</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Configurazione schermata iniziale</translation>
    </message>
    <message>
        <source>Show Global Status</source>
        <translation>Mostra stato globale</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Tutti i dispositivi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Unassigned Device</source>
        <translation>Dispositivo non assegnato</translation>
    </message>
    <message>
        <source>Group List</source>
        <translation>Elenco gruppi</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianifica</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Shown in full screen</source>
        <translation>Visualizzato a schermo intero</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>Precaricamento</translation>
    </message>
    <message>
        <source>Video 1: Product Introduction</source>
        <translation>Video 1: Presentazione del prodotto</translation>
    </message>
    <message>
        <source>Video 2: Setup Guide</source>
        <translation>Video 2: Guida all&apos;installazione</translation>
    </message>
    <message>
        <source>Picture 1: Overview</source>
        <translation>Immagine 1: Panoramica</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Picture 2: First time using ZeloARC </source>
        <translation>Immagine 2: Primo utilizzo di ZeloARC </translation>
    </message>
    <message>
        <source>Picture 3: Joining the meeting</source>
        <translation>Immagine 3: Partecipazione alla riunione</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Contenuti multimediali</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Flusso video</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Name / URL</source>
        <translation>Nome / URL</translation>
    </message>
    <message>
        <source> Duration </source>
        <translation> Durata </translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</source>
        <translation>Formati di file supportati (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Couldn&apos;t open index.xml</source>
        <translation>Impossibile aprire index.xml</translation>
    </message>
    <message>
        <source>Copying File</source>
        <translation>Copia del file</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>File Transfer Progress</source>
        <translation>Avanzamento trasferimento</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Riusciti:</translation>
    </message>
    <message>
        <source>Fail:</source>
        <translation>Non riusciti:</translation>
    </message>
    <message>
        <source>Cancel:</source>
        <translation>Annullati:</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Device Discovery</source>
        <translation>Rilevamento dispositivi</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Annuncio</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>VerInfo</source>
        <translation>VerInfo</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Nuova versione</translation>
    </message>
    <message>
        <source>There&apos;s a new version of this app available.</source>
        <translation>È disponibile una nuova versione di questa app.</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>A newer version of ZeloDesk is available:</source>
        <translation>È disponibile una versione più recente di ZeloDesk:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>is downloaded.</source>
        <translation>è stato scaricato.</translation>
    </message>
    <message>
        <source>Click on Install to install this new software.</source>
        <translation>Fare clic su Installa per installare il nuovo software.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Installation will stop your current ZDK. Do you want to continue?</source>
        <translation>L&apos;installazione arresterà lo ZDK in uso. Continuare?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the software upgrade?</source>
        <translation>Interrompere l&apos;aggiornamento del software?</translation>
    </message>
</context>
<context>
    <name>UploadConfigConfirm</name>
    <message>
        <source>Forget Password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Please contact the manufacturer for a password reset file (ZeloPasswordReset.bin).</source>
        <translation>Contattare il produttore per ottenere un file di reimpostazione password (ZeloPasswordReset.bin).</translation>
    </message>
    <message>
        <source>Click the Reset button below to upload the ZeloPasswordReset.bin file to reset the password.</source>
        <translation>Fare clic sul pulsante Reimposta qui sotto per caricare il file ZeloPasswordReset.bin e reimpostare la password.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Autorizzazione</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Gestione dispositivi</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>DB Server data access</source>
        <translation>Accesso ai dati del server DB</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Esclusiva</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pubblica</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToIndependentUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Configura Wi-Fi</translation>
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
        <translation>Attiva hotspot Wi-Fi</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>Attiva routing LAN-Wi-Fi-hotspot</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Connetti a Wi-Fi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identità</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Configura Wi-Fi</translation>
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
        <translation>Modalità Miracast</translation>
    </message>
    <message>
        <source>Enable WiFi Hotspot</source>
        <translation>Attiva hotspot Wi-Fi</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>Attiva routing LAN-Wi-Fi-hotspot</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Connetti a Wi-Fi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identità</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Use Hotspot if connection fails</source>
        <translation>Usa l&apos;hotspot se la connessione non riesce</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Disattiva Wi-Fi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Do you want to exit this program?
</source>
        <translation>Uscire dal programma?
</translation>
    </message>
</context>
<context>
    <name>ZpAlertConfigDialog</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>Da destra a sinistra</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>Da sinistra a destra</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>0/512</source>
        <translation>0/512</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ZpAlertUI</name>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nome sala</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Some saved announcements could not be read. Saving keeps a copy of the file.</source>
        <translation>Impossibile leggere alcuni annunci salvati. Il salvataggio conserva una copia del file.</translation>
    </message>
</context>
<context>
    <name>ZpLiveHubDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Interrompi sessione</translation>
    </message>
    <message>
        <source>Master Unit</source>
        <translation>Unità principale</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>Mirroring</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nome sala</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>ZpLiveStartSelection</name>
    <message>
        <source>ZP Live Mirroring</source>
        <translation>Mirroring ZP Live</translation>
    </message>
</context>
<context>
    <name>__ModeratorCredentialsUI::_RfidReaderActionsWidget</name>
    <message>
        <source>New RFID Reader</source>
        <translation>Nuovo lettore RFID</translation>
    </message>
</context>
<context>
    <name>__MyTableWidget::_ColumnViewHandler</name>
    <message>
        <source>List View</source>
        <translation>Vista elenco</translation>
    </message>
</context>
<context>
    <name>audioconfig</name>
    <message>
        <source>Audio Output</source>
        <translation>Uscita audio</translation>
    </message>
    <message>
        <source>Auto Detection</source>
        <translation>Rilevamento automatico</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>USB Speaker</source>
        <translation>Altoparlante USB</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Panel Speaker</source>
        <translation>Altoparlante del pannello</translation>
    </message>
    <message>
        <source>Bluetooth Speaker</source>
        <translation>Altoparlante Bluetooth</translation>
    </message>
    <message>
        <source>Line out</source>
        <translation>Uscita di linea</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>Frequenza di campionamento audio</translation>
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
        <translation>Timer di sospensione</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Ogni</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>Accensione:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>Spegnimento:</translation>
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
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nome sala</translation>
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
        <translation>ID riunione</translation>
    </message>
    <message>
        <source>OWNCONF</source>
        <translation>OWNCONF</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>Native Mirroring Info</source>
        <translation>Info mirroring nativo</translation>
    </message>
    <message>
        <source>Signage Info</source>
        <translation>Info signage</translation>
    </message>
    <message>
        <source>How-to Present</source>
        <translation>Come presentare</translation>
    </message>
    <message>
        <source>Kickstick Dongle</source>
        <translation>Kickstick Dongle</translation>
    </message>
    <message>
        <source>ZeloBeam App</source>
        <translation>App ZeloBeam</translation>
    </message>
    <message>
        <source>Using web browser</source>
        <translation>Tramite browser web</translation>
    </message>
    <message>
        <source>Native mirroring</source>
        <translation>Mirroring nativo</translation>
    </message>
    <message>
        <source>OWNCONF Info</source>
        <translation>Info OWNCONF</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Immagini di sfondo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Giorno/i</translation>
    </message>
    <message>
        <source>(Recommanded Size: 3840x2160 pixels)</source>
        <translation>(Dimensioni consigliate: 3840x2160 pixel)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>homescreenconfig::homescreenconfig</name>
    <message>
        <source>Open Files</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Formati di file supportati (*.png *.jpg *.jpeg *.bmp)</translation>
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
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>login</name>
    <message>
        <source>Login</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Accedi come utente corrente</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>The user name or the password is wrong</source>
        <translation>Nome utente o password errati</translation>
    </message>
    <message>
        <source>The account is locked</source>
        <translation>L&apos;account è bloccato</translation>
    </message>
</context>
</TS>
