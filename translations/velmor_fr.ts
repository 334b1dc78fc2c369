<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>velmor</name>
    <message>
        <source>Invalid file</source>
        <translation>Fichier invalide</translation>
    </message>
    <message>
        <source>Exit Velmor ?</source>
        <translation>Quitter Velmor ?</translation>
    </message>
    <message>
        <source>Current data have not been saved ! Save before exit ?</source>
        <translation>Les données actuelles n&apos;ont pas été enregistrées ! Enregistrer avant de quitter ?</translation>
    </message>
</context>
<context>
    <name>velmor::AboutDialog</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>velmor::DirectoryDialog</name>
    <message>
        <source>Default directory</source>
        <translation>Répertoire par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velmor::FileDialogs</name>
    <message>
        <source>Radon File (*.mra)</source>
        <translation>Fichier radon (*.mra)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>velmor::LoadedDataSummary</name>
    <message>
        <source>Probe %1</source>
        <translation>Sonde %1</translation>
    </message>
    <message>
        <source>Sensors: %1</source>
        <translation>Capteurs : %1</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Mesures : %1</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Du %1 au %2</translation>
    </message>
</context>
<context>
    <name>velmor::MainMenu</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Default Directory</source>
        <translation>Répertoire par défaut</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Copie d&apos;écran</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Sonde</translation>
    </message>
    <message>
        <source>Read All Data</source>
        <translation>Lire toutes les données</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Volumic Activity</source>
        <translation>Activité volumique</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
</context>
<context>
    <name>velmor::MainWindow</name>
    <message>
        <source>VELMOR Version %1</source>
        <translation>VELMOR Version %1</translation>
    </message>
</context>
<context>
    <name>velmor::MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velmor::ReadingDialog</name>
    <message>
        <source>Reading Probe...</source>
        <translation>Lecture de la sonde...</translation>
    </message>
    <message>
        <source>Next maintenance : </source>
        <translation>Prochaine maintenance : </translation>
    </message>
    <message>
        <source>Mesures attendues</source>
        <translation>Mesures attendues</translation>
    </message>
    <message>
        <source>Mesures lues</source>
        <translation>Mesures lues</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reading Probe... Please Wait !</source>
        <translation>Lecture de la sonde... Veuillez patienter !</translation>
    </message>
    <message>
        <source>Aborting Operation... Please Wait !</source>
        <translation>Abandon de l&apos;opération... Veuillez patienter !</translation>
    </message>
</context>
<context>
    <name>velmor::StartScreen</name>
    <message>
        <source>Radon monitoring</source>
        <translation>Surveillance du radon</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
</TS>
