<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Kestovan</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Move Kestovan to your Applications folder?</source>
        <translation>Déplacer Kestovan dans votre dossier Applications ?</translation>
    </message>
    <message>
        <source>Kestovan works best from the Applications folder. It moves itself there and opens again.</source>
        <translation>Kestovan fonctionne mieux depuis le dossier Applications. Il s’y déplace et se rouvre.</translation>
    </message>
    <message>
        <source>Move to Applications</source>
        <translation>Déplacer dans Applications</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Don’t ask again</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>Kestovan couldn’t move itself</source>
        <translation>Kestovan n’a pas pu se déplacer</translation>
    </message>
    <message>
        <source>Drag Kestovan into the Applications folder, then open it from there.</source>
        <translation>Faites glisser Kestovan dans le dossier Applications, puis ouvrez-le depuis là.</translation>
    </message>
    <message>
        <source>Your feedback couldn’t be sent. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestovan couldn’t reach the feedback service. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestovan couldn’t prepare the mail draft.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail app could open the draft. Set up a mail app and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaunch Kestovan to switch languages</source>
        <translation>Relancer Kestovan pour changer de langue</translation>
    </message>
    <message>
        <source>Kestovan will quit and open again right away. Your notifications and settings stay as they are.</source>
        <translation>Kestovan va se fermer et se rouvrir aussitôt. Vos notifications et vos réglages restent tels quels.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Relancer maintenant</translation>
    </message>
</context>
</TS>
